<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="de_DE">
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
        <translation>Inicializando sistema</translation>
    </message>
</context>
<context>
    <name>HDRProgressWindow</name>
    <message>
        <source>Fortfahren</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Es ist ein Fehler aufgetreten, Protokoll oder fortfahren</source>
        <translation>Se produjo un error: consulte el registro o continúe</translation>
    </message>
</context>
<context>
    <name>HDRProgressThread</name>
    <message>
        <source>Fortschritt</source>
        <translation>Progreso</translation>
    </message>
</context>
<context>
    <name>ProgressWindowTitle</name>
    <message>
        <source>Bilder laden</source>
        <translation>Cargando imágenes</translation>
    </message>
    <message>
        <source>Ladevorgang</source>
        <translation>Carga</translation>
    </message>
    <message>
        <source>Bild einladen</source>
        <translation>Cargando imagen</translation>
    </message>
    <message>
        <source>Bildvorbereitung</source>
        <translation>Preparando imagen</translation>
    </message>
    <message>
        <source>Bild speichern</source>
        <translation>Guardando imagen</translation>
    </message>
    <message>
        <source>Maske speichern</source>
        <translation>Guardando máscara</translation>
    </message>
    <message>
        <source>Tiefenkarte speichern</source>
        <translation>Guardando mapa de profundidad</translation>
    </message>
    <message>
        <source>Belichtungsreihe exportieren</source>
        <translation>Exportando serie</translation>
    </message>
    <message>
        <source>Entrauschen</source>
        <translation>Reducción de ruido</translation>
    </message>
    <message>
        <source>Bildausrichtung</source>
        <translation>Alineación</translation>
    </message>
    <message>
        <source>Belichtungsoptimierung</source>
        <translation>Optimización de exposición</translation>
    </message>
    <message>
        <source>Geisterbildkorrektur</source>
        <translation>Corrección de fantasmas</translation>
    </message>
    <message>
        <source>Projekt speichern</source>
        <translation>Guardando proyecto</translation>
    </message>
    <message>
        <source>Projekt laden</source>
        <translation>Cargando proyecto</translation>
    </message>
    <message>
        <source>Stapelverarbeitung</source>
        <translation>Procesamiento por lotes</translation>
    </message>
    <message>
        <source>Web-Animation</source>
        <translation>Animación web</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>VRML Export</source>
        <translation>Exportación VRML</translation>
    </message>
    <message>
        <source>Undo-Daten bereinigen</source>
        <translation>Limpiando datos de deshacer</translation>
    </message>
    <message>
        <source>Belichtungsreihe erzeugen</source>
        <translation>Creando serie</translation>
    </message>
    <message>
        <source>Neuberechnung</source>
        <translation>Recalculando</translation>
    </message>
    <message>
        <source>RAW-Entwicklung</source>
        <translation>Revelado RAW</translation>
    </message>
    <message>
        <source>Verlauf aktualisieren</source>
        <translation>Actualizando historial</translation>
    </message>
</context>
<context>
    <name>HDRMainWindow</name>
    <message>
        <source>Undo recovery</source>
        <translation>Recuperación de deshacer</translation>
    </message>
    <message>
        <source>Bilddaten werden zugeschnitten</source>
        <translation>Recortando datos de imagen</translation>
    </message>
    <message>
        <source>Bilddaten werden gedreht</source>
        <translation>Girando datos de imagen</translation>
    </message>
    <message>
        <source>Bilddaten werden gespiegelt</source>
        <translation>Reflejando datos de imagen</translation>
    </message>
</context>
<context>
    <name>HDRPresetsDockWidget</name>
    <message>
        <source>Alle</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>Prozentual</source>
        <translation>Porcentual</translation>
    </message>
    <message>
        <source>Schärfen</source>
        <translation>Nitidez</translation>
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
        <translation>Móvil</translation>
    </message>
    <message>
        <source>Web</source>
        <translation>Web</translation>
    </message>
    <message>
        <source>Favouriten</source>
        <translation>Favoritos</translation>
    </message>
</context>
<context>
    <name>PPPresetCategory</name>
    <message>
        <source>user</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>percent</source>
        <translation>Porcentual</translation>
    </message>
    <message>
        <source>sharpen</source>
        <translation>Nitidez</translation>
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
        <translation>Móvil</translation>
    </message>
    <message>
        <source>web</source>
        <translation>Web</translation>
    </message>
    <message>
        <source>favourites</source>
        <translation>Favoritos</translation>
    </message>
</context>
</TS>
