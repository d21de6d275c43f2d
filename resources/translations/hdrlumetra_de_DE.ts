<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="de_DE">
<context>
    <name>Program</name>
    <message>
        <source>PROGRAM_NAME</source>
        <translation>Noctaro</translation>
    </message>
    <message>
        <source>PROGRAM_EDITION</source>
        <translation>standard</translation>
    </message>
    <message>
        <source>PROGRAM_VERSIONNAME</source>
        <translation>Noctaro</translation>
    </message>
    <message>
        <source>V1.21.02653</source>
        <translation>V1.21.02653</translation>
    </message>
</context>
<context>
    <name>HDRPresetsDockWidget</name>
    <message>
        <source>Alle</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <source>Prozentual</source>
        <translation>Prozentual</translation>
    </message>
    <message>
        <source>Schärfen</source>
        <translation>Schärfen</translation>
    </message>
    <message>
        <source>Jpg</source>
        <translation>Jpg</translation>
    </message>
    <message>
        <source>RAW</source>
        <translation>RAW</translation>
    </message>
    <message>
        <source>Mobile</source>
        <translation>Mobile</translation>
    </message>
    <message>
        <source>Web</source>
        <translation>Web</translation>
    </message>
    <message>
        <source>Favouriten</source>
        <translation>Favouriten</translation>
    </message>
</context>
<context>
    <name>PPPresetCategory</name>
    <message>
        <source>user</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <source>percent</source>
        <translation>Prozentual</translation>
    </message>
    <message>
        <source>sharpen</source>
        <translation>Schärfen</translation>
    </message>
    <message>
        <source>jpg</source>
        <translation>Jpg</translation>
    </message>
    <message>
        <source>raw</source>
        <translation>RAW</translation>
    </message>
    <message>
        <source>mobile</source>
        <translation>Mobile</translation>
    </message>
    <message>
        <source>web</source>
        <translation>Web</translation>
    </message>
    <message>
        <source>favourites</source>
        <translation>Favouriten</translation>
    </message>
    <message>
        <source>Entrauschen</source>
        <translation>Entrauschen</translation>
    </message>
    <message>
        <source>Schärfen</source>
        <translation>Schärfen</translation>
    </message>
</context>
<context>
    <name>UserFile</name>
    <message>
        <source>Datei nicht gefunden</source>
        <translation>Datei nicht gefunden</translation>
    </message>
    <message>
        <source>keine gewöhnliche Datei (Ordner, Gerät oder FIFO)</source>
        <translation>keine gewöhnliche Datei (Ordner, Gerät oder FIFO)</translation>
    </message>
    <message>
        <source>Datei ist zu groß (höchstens %1 MB)</source>
        <translation>Datei ist zu groß (höchstens %1 MB)</translation>
    </message>
    <message>
        <source>Datei ist zu groß</source>
        <translation>Datei ist zu groß</translation>
    </message>
    <message>
        <source>Datei kann nicht gelesen werden</source>
        <translation>Datei kann nicht gelesen werden</translation>
    </message>
</context>
<context>
    <name>CLoadThread</name>
    <message>
        <source>Bilddaten sind beschädigt oder unvollständig</source>
        <translation>Bilddaten sind beschädigt oder unvollständig</translation>
    </message>
    <message>
        <source>Datei ist leer</source>
        <translation>Datei ist leer</translation>
    </message>
</context>
<context>
    <name>QMainWindow</name>
    <message>
        <source>Die Datei kann nicht geöffnet werden:</source>
        <translation>Die Datei kann nicht geöffnet werden:</translation>
    </message>
    <message>
        <source>Diese Dateien können nicht geöffnet werden:</source>
        <translation>Diese Dateien können nicht geöffnet werden:</translation>
    </message>
    <message>
        <source>Datei kann nicht geöffnet werden</source>
        <translation>Datei kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Dateityp wird nicht unterstützt</source>
        <translation>Dateityp wird nicht unterstützt</translation>
    </message>
</context>
<context>
    <name>OperatorCatalogue</name>
    <message>
        <source>Elemente sind tiefer als %1 Ebenen verschachtelt</source>
        <translation>Elemente sind tiefer als %1 Ebenen verschachtelt</translation>
    </message>
</context>
</TS>
