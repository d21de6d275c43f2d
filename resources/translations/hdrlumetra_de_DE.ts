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
</TS>
