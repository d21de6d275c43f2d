<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="de_DE">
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
    <name>SplashScreen</name>
    <message>
        <source>Initialisiere System</source>
        <translation>Initialising system</translation>
    </message>
</context>
<context>
    <name>HDRProgressWindow</name>
    <message>
        <source>Fortfahren</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Es ist ein Fehler aufgetreten, Protokoll oder fortfahren</source>
        <translation>An error occurred: read the log or continue</translation>
    </message>
</context>
<context>
    <name>HDRProgressThread</name>
    <message>
        <source>Fortschritt</source>
        <translation>Progress</translation>
    </message>
</context>
<context>
    <name>ProgressWindowTitle</name>
    <message>
        <source>Bilder laden</source>
        <translation>Loading images</translation>
    </message>
    <message>
        <source>Ladevorgang</source>
        <translation>Loading</translation>
    </message>
    <message>
        <source>Bild einladen</source>
        <translation>Loading image</translation>
    </message>
    <message>
        <source>Bildvorbereitung</source>
        <translation>Preparing image</translation>
    </message>
    <message>
        <source>Bild speichern</source>
        <translation>Saving image</translation>
    </message>
    <message>
        <source>Maske speichern</source>
        <translation>Saving mask</translation>
    </message>
    <message>
        <source>Tiefenkarte speichern</source>
        <translation>Saving depth map</translation>
    </message>
    <message>
        <source>Belichtungsreihe exportieren</source>
        <translation>Exporting exposure series</translation>
    </message>
    <message>
        <source>Entrauschen</source>
        <translation>Denoising</translation>
    </message>
    <message>
        <source>Bildausrichtung</source>
        <translation>Aligning images</translation>
    </message>
    <message>
        <source>Belichtungsoptimierung</source>
        <translation>Optimising exposure</translation>
    </message>
    <message>
        <source>Geisterbildkorrektur</source>
        <translation>Removing ghosts</translation>
    </message>
    <message>
        <source>Projekt speichern</source>
        <translation>Saving project</translation>
    </message>
    <message>
        <source>Projekt laden</source>
        <translation>Loading project</translation>
    </message>
    <message>
        <source>Stapelverarbeitung</source>
        <translation>Batch processing</translation>
    </message>
    <message>
        <source>Web-Animation</source>
        <translation>Web animation</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>VRML Export</source>
        <translation>VRML export</translation>
    </message>
    <message>
        <source>Undo-Daten bereinigen</source>
        <translation>Cleaning up undo data</translation>
    </message>
    <message>
        <source>Belichtungsreihe erzeugen</source>
        <translation>Creating exposure series</translation>
    </message>
    <message>
        <source>Neuberechnung</source>
        <translation>Recalculating</translation>
    </message>
    <message>
        <source>RAW-Entwicklung</source>
        <translation>RAW development</translation>
    </message>
    <message>
        <source>Verlauf aktualisieren</source>
        <translation>Updating history</translation>
    </message>
</context>
<context>
    <name>HDRMainWindow</name>
    <message>
        <source>Undo recovery</source>
        <translation>Undo recovery</translation>
    </message>
    <message>
        <source>Bilddaten werden zugeschnitten</source>
        <translation>Cropping image data</translation>
    </message>
    <message>
        <source>Bilddaten werden gedreht</source>
        <translation>Rotating image data</translation>
    </message>
    <message>
        <source>Bilddaten werden gespiegelt</source>
        <translation>Mirroring image data</translation>
    </message>
</context>
<context>
    <name>HDRPresetsDockWidget</name>
    <message>
        <source>Alle</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>User</translation>
    </message>
    <message>
        <source>Prozentual</source>
        <translation>Percent</translation>
    </message>
    <message>
        <source>Schärfen</source>
        <translation>Sharpen</translation>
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
        <translation>Favourites</translation>
    </message>
</context>
<context>
    <name>PPPresetCategory</name>
    <message>
        <source>user</source>
        <translation>User</translation>
    </message>
    <message>
        <source>percent</source>
        <translation>Percent</translation>
    </message>
    <message>
        <source>sharpen</source>
        <translation>Sharpen</translation>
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
        <translation>Favourites</translation>
    </message>
    <message>
        <source>Entrauschen</source>
        <translation>Denoise</translation>
    </message>
    <message>
        <source>Schärfen</source>
        <translation>Sharpen</translation>
    </message>
</context>
<context>
    <name>UserFile</name>
    <message>
        <source>Datei nicht gefunden</source>
        <translation>file not found</translation>
    </message>
    <message>
        <source>keine gewöhnliche Datei (Ordner, Gerät oder FIFO)</source>
        <translation>not a regular file (folder, device or FIFO)</translation>
    </message>
    <message>
        <source>Datei ist zu groß (höchstens %1 MB)</source>
        <translation>file is too large (at most %1 MB)</translation>
    </message>
    <message>
        <source>Datei ist zu groß</source>
        <translation>file is too large</translation>
    </message>
    <message>
        <source>Datei kann nicht gelesen werden</source>
        <translation>file cannot be read</translation>
    </message>
</context>
<context>
    <name>CLoadThread</name>
    <message>
        <source>Bilddaten sind beschädigt oder unvollständig</source>
        <translation>image data is damaged or incomplete</translation>
    </message>
    <message>
        <source>Datei ist leer</source>
        <translation>file is empty</translation>
    </message>
</context>
<context>
    <name>QMainWindow</name>
    <message>
        <source>Die Datei kann nicht geöffnet werden:</source>
        <translation>The file cannot be opened:</translation>
    </message>
    <message>
        <source>Diese Dateien können nicht geöffnet werden:</source>
        <translation>These files cannot be opened:</translation>
    </message>
    <message>
        <source>Datei kann nicht geöffnet werden</source>
        <translation>File cannot be opened</translation>
    </message>
    <message>
        <source>Dateityp wird nicht unterstützt</source>
        <translation>file type is not supported</translation>
    </message>
</context>
<context>
    <name>OperatorCatalogue</name>
    <message>
        <source>Elemente sind tiefer als %1 Ebenen verschachtelt</source>
        <translation>elements are nested deeper than %1 levels</translation>
    </message>
</context>
</TS>
