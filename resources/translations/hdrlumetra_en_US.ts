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
    <name>HDRPostProcessingDockWidget</name>
    <message>
        <source>Rauschverhalten</source>
        <translation>Noise behavior</translation>
    </message>
    <message>
        <source>tooltip Rauschverhalten</source>
        <translation>Measures the noise of the source and of the result and chooses the matching denoise preset.</translation>
    </message>
    <message>
        <source>ISO-Wert der Aufnahme</source>
        <translation>ISO of the shot</translation>
    </message>
    <message>
        <source>Analyse</source>
        <translation>Analysis</translation>
    </message>
    <message>
        <source>Quellbild-Rauschen:</source>
        <translation>Source noise:</translation>
    </message>
    <message>
        <source>Ergebnisbild-Rauschen:</source>
        <translation>Result noise:</translation>
    </message>
    <message>
        <source>tooltip Messbereiche anzeigen</source>
        <translation>Shows the noise measuring areas over the result.</translation>
    </message>
    <message>
        <source>tooltip optimales Preset auswählen</source>
        <translation>Chooses the denoise preset that matches the measured noise.</translation>
    </message>
    <message>
        <source>tooltip schärfen Preset auswählen</source>
        <translation>Chooses the denoise-and-sharpen preset for the measured noise.</translation>
    </message>
    <message>
        <source>tooltip Customize auswählen</source>
        <translation>Choose a preset of your own from the library.</translation>
    </message>
    <message>
        <source>weich</source>
        <translation>soft</translation>
    </message>
    <message>
        <source>homogen</source>
        <translation>even</translation>
    </message>
    <message>
        <source>körnig</source>
        <translation>grainy</translation>
    </message>
    <message>
        <source>tooltip DeNoise AutoLevel1</source>
        <translation>Strong denoising: a soft, smooth result.</translation>
    </message>
    <message>
        <source>tooltip DeNoise AutoLevel2</source>
        <translation>Balanced denoising: an even result.</translation>
    </message>
    <message>
        <source>tooltip DeNoise AutoLevel3</source>
        <translation>Gentle denoising: a fine grain remains.</translation>
    </message>
    <message>
        <source>Quellbild-Farbrauschen:</source>
        <translation>Source color noise:</translation>
    </message>
    <message>
        <source>tooltip Quellbid-Farbrauschen</source>
        <translation>The measured color noise of the source.</translation>
    </message>
    <message>
        <source>Entrauschungs-Farbraum</source>
        <translation>Denoise color space</translation>
    </message>
    <message>
        <source>Darstellung</source>
        <translation>Display</translation>
    </message>
    <message>
        <source>Differenz-Kontrast</source>
        <translation>Difference contrast</translation>
    </message>
    <message>
        <source>tooltip DeNoiseChannelDifference Slider</source>
        <translation>Amplifies the display of the difference to the source.</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseRGB Mittelwert</source>
        <translation>Color space from the image: the weights are derived from the image on every run.</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseRGB weiss</source>
        <translation>All colors weighted equally.</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseRGB rot</source>
        <translation>Red emphasized.</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseRGB orange</source>
        <translation>Orange emphasized.</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseRGB gelb</source>
        <translation>Yellow emphasized.</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseRGB grun</source>
        <translation>Green emphasized.</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseRGB cyan</source>
        <translation>Cyan emphasized.</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseRGB blau</source>
        <translation>Blue emphasized.</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseRGB violett</source>
        <translation>Violet emphasized.</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseRGB Auge</source>
        <translation>Weighted like the human eye.</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseShowRGB</source>
        <translation>Shows the result in color.</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseShowLum</source>
        <translation>Shows the luminance of the result.</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseShowColormap</source>
        <translation>Shows the color direction of each pixel.</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseShowRed</source>
        <translation>Shows the red channel.</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseShowGreen</source>
        <translation>Shows the green channel.</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseShowBlue</source>
        <translation>Shows the blue channel.</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseShowDifference</source>
        <translation>Shows the difference to the source.</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>&gt; 60000</source>
        <translation>&gt; 60000</translation>
    </message>
    <message>
        <source>unbekannt</source>
        <translation>unknown</translation>
    </message>
    <message>
        <source>Darkframe entfernen?</source>
        <translation>Remove dark frame?</translation>
    </message>
    <message>
        <source>Soll das Darkframe wirklich entfernt werden?</source>
        <translation>Do you really want to remove the dark frame?</translation>
    </message>
    <message>
        <source>Flatframe entfernen?</source>
        <translation>Remove flat frame?</translation>
    </message>
    <message>
        <source>Soll das Flatframe wirklich entfernt werden?</source>
        <translation>Do you really want to remove the flat frame?</translation>
    </message>
</context>
</TS>
