<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="de_DE">
<context>
    <name>CCompareDockWidget</name>
    <message>
        <source>Compare Window</source>
        <translation>Compare window</translation>
    </message>
    <message>
        <source>tooltip Compare Window Vertikal</source>
        <translation>Vertical divider: the image before processing on the left, after it on the right.</translation>
    </message>
    <message>
        <source>tooltip Compare Window Horizontal</source>
        <translation>Horizontal divider: the image before processing above, after it below.</translation>
    </message>
    <message>
        <source>tooltip Compare Window Diagonal1</source>
        <translation>Diagonal divider from the top right to the bottom left.</translation>
    </message>
    <message>
        <source>tooltip Compare Window Diagonal2</source>
        <translation>Diagonal divider from the top left to the bottom right.</translation>
    </message>
    <message>
        <source>tooltip Compare Window Buffer Flip</source>
        <translation>Swaps the sides of the two images.</translation>
    </message>
    <message>
        <source>tooltip Compare Window Luminance Toggle</source>
        <translation>Switches the luminance view on or off: the marked brightness levels are hatched.</translation>
    </message>
    <message>
        <source>tooltip Compare Window Luminance Mode</source>
        <translation>Changes which levels are marked: two bands around the thresholds, the range between them or everything outside it.</translation>
    </message>
    <message>
        <source>tooltip Compare Window Luminance Thresholds</source>
        <translation>Lower and upper luminance threshold. Double-click a handle to put it back.</translation>
    </message>
</context>
<context>
    <name>CExposureSeries</name>
    <message>
        <source>Belichtungsreihenbild wird dekomprimiert</source>
        <translation>Decompressing exposure series image</translation>
    </message>
    <message>
        <source>Belichtungsreihenbild wird komprimiert</source>
        <translation>Compressing exposure series image</translation>
    </message>
    <message>
        <source>Berechne HDR-Bild</source>
        <translation>Computing HDR image</translation>
    </message>
    <message>
        <source>Bild wird vorbereitet</source>
        <translation>Preparing image</translation>
    </message>
    <message>
        <source>Bitte Geduld</source>
        <translation>Please wait</translation>
    </message>
    <message>
        <source>Dateifehler:</source>
        <translation>File error:</translation>
    </message>
    <message>
        <source>Die geladene Bilddatei hat eine zu geringe Auflösung.</source>
        <translation>The loaded image file has too low a resolution.</translation>
    </message>
    <message>
        <source>Die geladene Bilddatei hat nicht die passene Auflösung.</source>
        <translation>The loaded image file does not have the matching resolution.</translation>
    </message>
    <message>
        <source>Die maximale Anzahl ladbarer Bilddateien ist erreicht.</source>
        <translation>The maximum number of image files that can be loaded has been reached.</translation>
    </message>
    <message>
        <source>Eine Datei konnte nicht geschrieben werden</source>
        <translation>A file could not be written</translation>
    </message>
    <message>
        <source>Ermittle Geisterbilder</source>
        <translation>Detecting ghosts</translation>
    </message>
    <message>
        <source>Erzeuge Gewichtungsmaps</source>
        <translation>Creating weight maps</translation>
    </message>
    <message>
        <source>Erzeuge Previewbilder</source>
        <translation>Creating preview images</translation>
    </message>
    <message>
        <source>Erzeuge synthetische Bilder</source>
        <translation>Creating synthetic images</translation>
    </message>
    <message>
        <source>Es konnten nicht alle Bilder geladen werden.</source>
        <translation>Not all images could be loaded.</translation>
    </message>
    <message>
        <source>Glätte Geisterbildbereiche</source>
        <translation>Smoothing ghost areas</translation>
    </message>
    <message>
        <source>HDR-Berechnung abgeschlossen</source>
        <translation>HDR computation finished</translation>
    </message>
    <message>
        <source>Lade Projektdatei.</source>
        <translation>Loading project file.</translation>
    </message>
    <message>
        <source>Projekt could not be loaded</source>
        <translation>Project could not be loaded</translation>
    </message>
    <message>
        <source>Projekt geladen</source>
        <translation>Project loaded</translation>
    </message>
    <message>
        <source>Projekt gespeichert</source>
        <translation>Project saved</translation>
    </message>
    <message>
        <source>Speichere Projektdatei.</source>
        <translation>Saving project file.</translation>
    </message>
    <message>
        <source>Berechne Belichtungsreihen Optimierung</source>
        <translation>Calculating exposure series optimization</translation>
    </message>
    <message>
        <source>Belichtungen werden ermittelt</source>
        <translation>Determining exposures</translation>
    </message>
    <message>
        <source>Belichtungsreihen Optimierung abgeschlossen</source>
        <translation>Exposure series optimization finished</translation>
    </message>
    <message>
        <source>Berechne Bildausrichtung</source>
        <translation>Calculating image alignment</translation>
    </message>
    <message>
        <source>Masterbild wird temporär umbelichtet</source>
        <translation>Master image is temporarily re-exposed</translation>
    </message>
    <message>
        <source>wird temporär umbelichtet</source>
        <translation>is temporarily re-exposed</translation>
    </message>
    <message>
        <source>Berechne Rotate-Bildausrichtung</source>
        <translation>Calculating rotation alignment</translation>
    </message>
    <message>
        <source>Berechne Verschiebungs-Bildausrichtung</source>
        <translation>Calculating shift alignment</translation>
    </message>
    <message>
        <source>Berechne Zoom-Bildausrichtung</source>
        <translation>Calculating zoom alignment</translation>
    </message>
    <message>
        <source>Berechne Detail-Bildausrichtung</source>
        <translation>Calculating detail alignment</translation>
    </message>
    <message>
        <source>Berechne Mikrodetail-Bildausrichtung</source>
        <translation>Calculating micro-detail alignment</translation>
    </message>
    <message>
        <source>wurde erfolgreich ausgerichtet</source>
        <translation>was aligned successfully</translation>
    </message>
    <message>
        <source>nicht genug freier Speicher verfügbar</source>
        <translation>not enough free memory available</translation>
    </message>
    <message>
        <source>enthält einen Leerzeiger</source>
        <translation>contains a null pointer</translation>
    </message>
    <message>
        <source>enthält zu wenig Information</source>
        <translation>contains too little information</translation>
    </message>
    <message>
        <source>benötigt keine Ausrichtung</source>
        <translation>needs no alignment</translation>
    </message>
    <message>
        <source>erreichte keine Verbesserung</source>
        <translation>reached no improvement</translation>
    </message>
    <message>
        <source>Unnötige Bereiche werden entfernt</source>
        <translation>Removing unneeded areas</translation>
    </message>
    <message>
        <source>Masterbild wird wieder hergestellt</source>
        <translation>Restoring the master image</translation>
    </message>
    <message>
        <source>Erstelle Preview Belichtungsreihe</source>
        <translation>Creating the exposure series previews</translation>
    </message>
    <message>
        <source>Erzeuge Luminanz-Karte</source>
        <translation>Creating luminance map</translation>
    </message>
    <message>
        <source>Bildsequenz stapeln</source>
        <translation>Stack image sequence</translation>
    </message>
    <message>
        <source>Welche Art von Bildern wollen Sie stapeln?</source>
        <translation>What kind of images do you want to stack?</translation>
    </message>
    <message>
        <source>Darkframes</source>
        <translation>Dark frames</translation>
    </message>
    <message>
        <source>Flatframes</source>
        <translation>Flat frames</translation>
    </message>
    <message>
        <source>Lightframes</source>
        <translation>Light frames</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>CImageLoader</name>
    <message>
        <source>Lade Bild</source>
        <translation>Loading image</translation>
    </message>
    <message>
        <source>Ladevorgang</source>
        <translation>Loading</translation>
    </message>
    <message>
        <source>Prüfe Datei</source>
        <translation>Checking file</translation>
    </message>
</context>
<context>
    <name>CLoadThread</name>
    <message>
        <source>Datei ist kein Bild</source>
        <translation>File is not an image</translation>
    </message>
    <message>
        <source>Bildgröße wird nicht unterstützt</source>
        <translation>Image size is not supported</translation>
    </message>
    <message>
        <source>Bilddaten sind beschädigt oder unvollständig</source>
        <translation>image data is damaged or incomplete</translation>
    </message>
    <message>
        <source>Datei ist leer</source>
        <translation>file is empty</translation>
    </message>
    <message>
        <source>Bild ist zu groß für den Arbeitsspeicher: %1 × %2 Pixel brauchen %3 MB, die Grenze liegt bei %4 MB</source>
        <translation>image too large for the memory: %1 × %2 pixels need %3 MB, the limit is %4 MB</translation>
    </message>
    <message>
        <source>Zu viele Metadaten in der Datei (mehr als %1 MB)</source>
        <translation>too much metadata in the file (more than %1 MB)</translation>
    </message>
    <message>
        <source>Bilddaten sind unvollständig, der fehlende Teil bleibt grau</source>
        <translation>image data is incomplete, the missing part stays grey</translation>
    </message>
</context>
<context>
    <name>CSequencePlayer</name>
    <message>
        <source>Sequence Player</source>
        <translation>Sequence player</translation>
    </message>
    <message>
        <source>Gewichtung</source>
        <translation>Weighting</translation>
    </message>
    <message>
        <source>Geschwindigkeit</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Enable Image Blend</source>
        <translation>Switches the smooth cross-fade between the images on or off</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Weight Blend</source>
        <translation>How strongly the images&apos; weight maps shape the cross-fade</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Mode PingPong</source>
        <translation>Plays back and forth</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Mode Forward</source>
        <translation>Plays forwards</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Mode Backward</source>
        <translation>Plays backwards</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Play Pause</source>
        <translation>Starts or pauses the playback</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Speed</source>
        <translation>Playback speed</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Defaults</source>
        <translation>Restores the default values</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Close</source>
        <translation>Closes the window</translation>
    </message>
</context>
<context>
    <name>HDRAboutWindow</name>
    <message>
        <source>Über Noctaro...</source>
        <translation>About Noctaro...</translation>
    </message>
    <message>
        <source>Über Noctaro</source>
        <translation>About Noctaro</translation>
    </message>
    <message>
        <source>About Groupbox Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>About Groupbox Credits</source>
        <translation>Credits</translation>
    </message>
    <message>
        <source>About Groupbox License</source>
        <translation>Licences</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About verlassen</source>
        <translation>Closes the About window.</translation>
    </message>
    <message>
        <source>About Text</source>
        <translation>&lt;/H4&gt;&lt;p&gt;Copyright © Noctaro. All rights reserved.&lt;/p&gt;&lt;p&gt;Legal notice, help and news: &lt;a href="CODE_HOMEPAGEURL"&gt;CODE_HOMEPAGEURL&lt;/a&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>About credits Liste</source>
        <translation>&lt;p&gt;Thanks to everyone who supported Noctaro with photos, tests and suggestions, and to the developers of the free libraries the program builds on.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>About License Liste</source>
        <translation>&lt;p&gt;&lt;b&gt;Qt&lt;/b&gt; – The Qt Company, GNU LGPL v3&lt;br&gt;&lt;b&gt;FreeImage&lt;/b&gt; – FreeImage Public License 1.0&lt;br&gt;&lt;b&gt;Exiv2&lt;/b&gt; – GNU GPL v2 or later&lt;br&gt;&lt;b&gt;zlib&lt;/b&gt; – zlib licence&lt;br&gt;&lt;b&gt;Silk icons&lt;/b&gt; – Mark James, Creative Commons Attribution 3.0 (CC-BY 3.0)&lt;br&gt;&lt;b&gt;LibRaw&lt;/b&gt; – GNU LGPL v2.1 or CDDL 1.0&lt;br&gt;&lt;b&gt;libtiff&lt;/b&gt; – libtiff licence (BSD-style)&lt;br&gt;&lt;b&gt;libjpeg&lt;/b&gt; – Independent JPEG Group, IJG licence&lt;br&gt;&lt;b&gt;libpng&lt;/b&gt; – libpng licence&lt;br&gt;&lt;b&gt;LittleCMS&lt;/b&gt; – Marti Maria, MIT licence&lt;br&gt;&lt;b&gt;DejaVu Sans&lt;/b&gt; – embedded typeface, Bitstream Vera licence with public-domain DejaVu changes&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>HDRApplication</name>
    <message>
        <source>Betriebssystem</source>
        <translation>Operating system</translation>
    </message>
    <message>
        <source>Client Version</source>
        <translation>Client version</translation>
    </message>
    <message>
        <source>Ein schwerwiegender Fehler ist aufgetreten</source>
        <translation>A serious error has occurred</translation>
    </message>
    <message>
        <source>Ein schwerwiegender Speicherfehler ist aufgetreten</source>
        <translation>A serious memory error has occurred</translation>
    </message>
    <message>
        <source>Eine Projektdatei wurde gespeichert - dieses Projekt wird mit dem nächsten regulären Programmstart automatisch geladen.</source>
        <translation>A project file has been saved - this project will be loaded automatically at the next regular program start.</translation>
    </message>
</context>
<context>
    <name>HDRBenchmarkWindow</name>
    <message>
        <source>Benchmark Window Title</source>
        <translation>Benchmark</translation>
    </message>
    <message>
        <source>Benchmark Exit</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>tooltip BenchnarkWindow verlassen</source>
        <translation>Stops the benchmark and closes the window.</translation>
    </message>
    <message>
        <source>%1 logical cores</source>
        <translation>%1 logical cores</translation>
    </message>
</context>
<context>
    <name>HDRExposureDockWidget</name>
    <message>
        <source>Belichtungsreihe</source>
        <translation>Exposure series</translation>
    </message>
    <message>
        <source>HDR WeightPresets</source>
        <translation>HDR weight presets</translation>
    </message>
    <message>
        <source>tooltip HDRWeightPreset Groupbox</source>
        <translation>Sets the global weights of all images of the series by a preset.</translation>
    </message>
    <message>
        <source>HDR WeightPreset custom</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>HDR WeightPreset equal</source>
        <translation>Equal</translation>
    </message>
    <message>
        <source>HDR WeightPreset Luminance</source>
        <translation>By luminance</translation>
    </message>
    <message>
        <source>HDR WeightPreset Congruence</source>
        <translation>By congruence</translation>
    </message>
    <message>
        <source>HDR WeightPreset LuminanceCongruence</source>
        <translation>By luminance and congruence</translation>
    </message>
    <message>
        <source>tooltip Belichtungsreihenbild an/aus</source>
        <translation>With the tick set the image takes part in the merge.</translation>
    </message>
    <message>
        <source>info Belichtungsreihe</source>
        <translation>&lt;b&gt;Exposure series&lt;/b&gt;&lt;br&gt;The images of the document with their preview, weight map, global weight and exposure value. A click on a thumbnail shows it in the preview, a second click shows the result again.</translation>
    </message>
    <message numerus="yes">
        <source>Belichtungsreihe mit %n Bild(ern)</source>
        <translation>
            <numerusform>Exposure series with %n image</numerusform>
            <numerusform>Exposure series with %n images</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HDRExposureGroupBox</name>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Belichtungswert</source>
        <translation>Exposure value</translation>
    </message>
    <message>
        <source>Bild entfernen</source>
        <translation>Remove image</translation>
    </message>
    <message>
        <source>Globales Gewicht</source>
        <translation>Global weight</translation>
    </message>
    <message>
        <source>Master</source>
        <translation>Master</translation>
    </message>
    <message>
        <source>Synthetisch</source>
        <translation>Synthetic</translation>
    </message>
    <message>
        <source>dunkel</source>
        <translation>dark</translation>
    </message>
    <message>
        <source>hell</source>
        <translation>bright</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation>weak</translation>
    </message>
    <message>
        <source>stark</source>
        <translation>strong</translation>
    </message>
    <message>
        <source>tooltip Belichtungsreihenbild</source>
        <translation>An image of the exposure series: a click shows it</translation>
    </message>
    <message>
        <source>tooltip EV slider</source>
        <translation>Exposure value of the synthetic image</translation>
    </message>
    <message>
        <source>tooltip Gewichtungsbild</source>
        <translation>Weight of the image in the exposure series</translation>
    </message>
    <message>
        <source>tooltip Global weight slider</source>
        <translation>Weight of the image in the result</translation>
    </message>
    <message>
        <source>tooltip Synthetisch checkbox</source>
        <translation>Create a synthetic image from this image</translation>
    </message>
</context>
<context>
    <name>HDRHistogramDockWidget</name>
    <message>
        <source>Luminanz</source>
        <translation>Luminance</translation>
    </message>
    <message>
        <source>kumulativ</source>
        <translation>cumulative</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>G</source>
        <translation>G</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>tooltip Histogramm Luminanz</source>
        <translation>Shows the luminance curve of the image.</translation>
    </message>
    <message>
        <source>tooltip Histogramm Rotanteil</source>
        <translation>Shows the curve of the red channel.</translation>
    </message>
    <message>
        <source>tooltip Histogramm Grünanteil</source>
        <translation>Shows the curve of the green channel.</translation>
    </message>
    <message>
        <source>tooltip Histogramm Blauanteil</source>
        <translation>Shows the curve of the blue channel.</translation>
    </message>
    <message>
        <source>tooltip Histogramm kumulativ</source>
        <translation>Shows the curves summed up (cumulative).</translation>
    </message>
</context>
<context>
    <name>HDRImagePreview</name>
    <message>
        <source>90 Grad nach links drehen COLOR SILVER</source>
        <translation>Rotate 90 degrees left</translation>
    </message>
    <message>
        <source>90 Grad nach rechts drehen COLOR SILVER</source>
        <translation>Rotate 90 degrees right</translation>
    </message>
    <message>
        <source>Abkürzung Megapixel</source>
        <translation>MP</translation>
    </message>
    <message>
        <source>Echtzeitberechnung an/aus</source>
        <translation>Real-time computation on/off</translation>
    </message>
    <message>
        <source>Originalgröße</source>
        <translation>Original size</translation>
    </message>
    <message>
        <source>Pixel</source>
        <translation>pixels</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Vorschaumodus an/aus</source>
        <translation>Preview mode on/off</translation>
    </message>
    <message>
        <source>Zoomfaktor</source>
        <translation>Zoom factor</translation>
    </message>
    <message>
        <source>Zusatzfunktionen ein-/ausblenden</source>
        <translation>Show/hide additional functions</translation>
    </message>
    <message>
        <source>größer</source>
        <translation>larger</translation>
    </message>
    <message>
        <source>horizontal spiegeln COLOR SILVER</source>
        <translation>Flip horizontally</translation>
    </message>
    <message>
        <source>kleiner</source>
        <translation>smaller</translation>
    </message>
    <message>
        <source>neu berechnen</source>
        <translation>recompute</translation>
    </message>
    <message>
        <source>passende Größe</source>
        <translation>Fit to window</translation>
    </message>
    <message>
        <source>vertikal spiegeln COLOR SILVER</source>
        <translation>Flip vertically</translation>
    </message>
</context>
<context>
    <name>HDRInfoDialog</name>
    <message>
        <source>Informationen</source>
        <translation>Information</translation>
    </message>
</context>
<context>
    <name>HDRMainWindow</name>
    <message>
        <source>Das Bild konnte nicht kodiert werden.</source>
        <translation>The image could not be encoded.</translation>
    </message>
    <message>
        <source>64-Bit</source>
        <translation>64-bit</translation>
    </message>
    <message>
        <source>Addon Informationen</source>
        <translation>Add-on information</translation>
    </message>
    <message>
        <source>Addon entfernen</source>
        <translation>Remove add-on</translation>
    </message>
    <message>
        <source>Addon importieren</source>
        <translation>Import add-on</translation>
    </message>
    <message>
        <source>Addons</source>
        <translation>Add-ons</translation>
    </message>
    <message>
        <source>Alle Dateien</source>
        <translation>All files</translation>
    </message>
    <message>
        <source>Ansicht</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Automatisch gespeichertes Projekt</source>
        <translation>Automatically saved project</translation>
    </message>
    <message>
        <source>Bearbeiten</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Beispiel laden</source>
        <translation>Load example</translation>
    </message>
    <message>
        <source>Belichtungsreihe</source>
        <translation>Exposure series</translation>
    </message>
    <message>
        <source>Benchmark</source>
        <translation>Benchmark</translation>
    </message>
    <message>
        <source>Berechne Post Processing</source>
        <translation>Computing post-processing</translation>
    </message>
    <message>
        <source>Bilddaten-Browser...</source>
        <translation>Image data browser...</translation>
    </message>
    <message>
        <source>Bildfunktionen</source>
        <translation>Image functions</translation>
    </message>
    <message>
        <source>Bildsequenz Player</source>
        <translation>Image sequence player</translation>
    </message>
    <message>
        <source>Compare Window</source>
        <translation>Compare window</translation>
    </message>
    <message>
        <source>Datei</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Dateifehler:</source>
        <translation>File error:</translation>
    </message>
    <message>
        <source>Einstellungen...</source>
        <translation>Settings...</translation>
    </message>
    <message>
        <source>Ergebnisbild drucken...</source>
        <translation>Print result image...</translation>
    </message>
    <message>
        <source>Ergebnisbild extern öffnen</source>
        <translation>Open result image externally</translation>
    </message>
    <message>
        <source>Ergebnisbild speichern</source>
        <translation>Save result image</translation>
    </message>
    <message>
        <source>Ergebnisbild speichern...</source>
        <translation>Save result image...</translation>
    </message>
    <message>
        <source>Es wurde ein automatisch gespeichertes Projekt gefunden. Wollen Sie dieses einladen?</source>
        <translation>An automatically saved project was found. Do you want to load it?</translation>
    </message>
    <message>
        <source>Exif</source>
        <translation>Exif</translation>
    </message>
    <message>
        <source>Exif-Informationen</source>
        <translation>Exif information</translation>
    </message>
    <message>
        <source>Expertenmodus</source>
        <translation>Expert mode</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Extras</translation>
    </message>
    <message>
        <source>Fenster zurücksetzen</source>
        <translation>Reset windows</translation>
    </message>
    <message>
        <source>Fontsize 1</source>
        <translation>Font size 1</translation>
    </message>
    <message>
        <source>Fontsize 2</source>
        <translation>Font size 2</translation>
    </message>
    <message>
        <source>Fontsize 3</source>
        <translation>Font size 3</translation>
    </message>
    <message>
        <source>Gewählter Ausschnitt unterschreitet die Mindestgröße. Ausschnitt wird anpasst</source>
        <translation>The selected section is below the minimum size. The section is adjusted</translation>
    </message>
    <message>
        <source>HDR Algorithmen</source>
        <translation>HDR algorithms</translation>
    </message>
    <message>
        <source>HDR-Histogramm</source>
        <translation>HDR histogram</translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Histogramm</source>
        <translation>Histogram</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Informationen</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Informationsfenster</source>
        <translation>Information window</translation>
    </message>
    <message>
        <source>Interface ein/ausblenden</source>
        <translation>Show/hide interface</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Metadaten konnten nicht übernommen werden:</source>
        <translation>Metadata could not be copied:</translation>
    </message>
    <message>
        <source>MyImage</source>
        <translation>MyImage</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Nicht genug Arbeitsspeicher zum Speichern verfügbar.</source>
        <translation>Not enough memory available for saving.</translation>
    </message>
    <message>
        <source>Noctaro Homepage</source>
        <translation>Noctaro home page</translation>
    </message>
    <message>
        <source>Noctaro Projektdatei</source>
        <translation>Noctaro project file</translation>
    </message>
    <message>
        <source>Noctaro Start</source>
        <translation>&lt;h2&gt;Welcome to Noctaro&lt;/h2&gt;&lt;p&gt;Load a photo with "Load noctaro single image..." in the "File" menu, or drag it into this window.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Noctaro updatePage</source>
        <translation>Noctaro updates</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Panorama Viewer</source>
        <translation>Panorama viewer</translation>
    </message>
    <message>
        <source>Preview-Modus! Neu berechnen für SendTo?</source>
        <translation>Preview mode! Recompute for sending?</translation>
    </message>
    <message>
        <source>Preview-Modus! Neu berechnen?</source>
        <translation>Preview mode! Recompute?</translation>
    </message>
    <message>
        <source>Projekt speichern</source>
        <translation>Save project</translation>
    </message>
    <message>
        <source>Projekt speichern unter...</source>
        <translation>Save project as...</translation>
    </message>
    <message>
        <source>Projekt öffnen...</source>
        <translation>Open project...</translation>
    </message>
    <message>
        <source>Projekte...</source>
        <translation>Projects...</translation>
    </message>
    <message>
        <source>RAW-Entwicklung noctaro...</source>
        <translation>RAW development noctaro...</translation>
    </message>
    <message>
        <source>Rahmenfarbe: Ambient</source>
        <translation>Frame color: ambient</translation>
    </message>
    <message>
        <source>Rahmenfarbe: Graukarte</source>
        <translation>Frame color: gray card</translation>
    </message>
    <message>
        <source>Rawformat Window...</source>
        <translation>RAW formats...</translation>
    </message>
    <message>
        <source>Shortcut Window...</source>
        <translation>Keyboard shortcuts...</translation>
    </message>
    <message>
        <source>Speichern erfolgreich</source>
        <translation>Saved successfully</translation>
    </message>
    <message>
        <source>Speichern wird vorbereitet.</source>
        <translation>Preparing to save.</translation>
    </message>
    <message>
        <source>Startseite</source>
        <translation>Start page</translation>
    </message>
    <message>
        <source>Statistik</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>StyleSheet 1</source>
        <translation>Color scheme 1</translation>
    </message>
    <message>
        <source>StyleSheet 2</source>
        <translation>Color scheme 2</translation>
    </message>
    <message>
        <source>StyleSheet 3</source>
        <translation>Color scheme 3</translation>
    </message>
    <message>
        <source>StyleSheet 4</source>
        <translation>Color scheme 4</translation>
    </message>
    <message>
        <source>StyleSheet 5</source>
        <translation>Color scheme 5</translation>
    </message>
    <message>
        <source>StyleSheet 6</source>
        <translation>Color scheme 6</translation>
    </message>
    <message>
        <source>StyleSheet 7</source>
        <translation>Color scheme 7</translation>
    </message>
    <message>
        <source>StyleSheet free</source>
        <translation>Own color scheme...</translation>
    </message>
    <message>
        <source>Styles...</source>
        <translation>Color schemes...</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>Timeline</translation>
    </message>
    <message>
        <source>Timeline Window</source>
        <translation>Timeline</translation>
    </message>
    <message>
        <source>Tonemapping/Post-Processing</source>
        <translation>Tone mapping/post-processing</translation>
    </message>
    <message>
        <source>Unbekanntes Dateiformat:</source>
        <translation>Unknown file format:</translation>
    </message>
    <message>
        <source>Undopunkt holen</source>
        <translation>Restore undo point</translation>
    </message>
    <message>
        <source>Undopunkt setzen</source>
        <translation>Set undo point</translation>
    </message>
    <message>
        <source>Voreinstellungen</source>
        <translation>Presets</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Werkzeugleiste</source>
        <translation>Tool bar</translation>
    </message>
    <message>
        <source>Wählen Sie eine Anwendung der 'Lumetra'-Produktfamilie für die Übertragung.</source>
        <translation>Choose an application of the 'Lumetra' product family to send to.</translation>
    </message>
    <message>
        <source>konnte nicht erstellt werden</source>
        <translation>could not be created</translation>
    </message>
    <message>
        <source>noctaro Einzelbild laden...</source>
        <translation>Load noctaro single image...</translation>
    </message>
    <message>
        <source>Über Noctaro...</source>
        <translation>About Noctaro...</translation>
    </message>
    <message>
        <source>Überträgt das aktuelle Bild an die ausgewählte Anwendung der 'Lumetra'-Produktfamilie.</source>
        <translation>Sends the current image to the chosen application of the 'Lumetra' product family.</translation>
    </message>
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
    <message>
        <source>Homepage URL</source>
        <translation>CODE_HOMEPAGEURL</translation>
    </message>
    <message>
        <source>UpdatePage URL</source>
        <translation>CODE_UPDATEPAGEURL</translation>
    </message>
    <message>
        <source>CODE_HOMEPAGE_ADDRESS</source>
        <translation>https://www.velmora.invalid/noctaro/en/</translation>
    </message>
    <message>
        <source>CODE_UPDATEPAGE_ADDRESS</source>
        <translation>https://www.velmora.invalid/noctaro/update/en/</translation>
    </message>
    <message>
        <source>Neuigkeiten</source>
        <translation>News</translation>
    </message>
    <message>
        <source>Erstellt mit</source>
        <translation>Created with</translation>
    </message>
    <message>
        <source>Update-Information</source>
        <translation>Update information</translation>
    </message>
    <message>
        <source>Eine neue Version ist verfügbar</source>
        <translation>A new version is available</translation>
    </message>
    <message>
        <source>Zum Download bitte den Link anklicken</source>
        <translation>Please click the link to download it</translation>
    </message>
    <message>
        <source>wird als 8-Bit .tif gespeichert.</source>
        <translation>is saved as 8-bit .tif.</translation>
    </message>
    <message>
        <source>wird als 8-Bit .png gespeichert.</source>
        <translation>is saved as 8-bit .png.</translation>
    </message>
    <message>
        <source>wird als 8-Bit .jpg gespeichert.</source>
        <translation>is saved as 8-bit .jpg.</translation>
    </message>
    <message>
        <source>wird als 16-Bit .tiff gespeichert.</source>
        <translation>is saved as 16-bit .tiff.</translation>
    </message>
    <message>
        <source>wird als 16-Bit .png gespeichert.</source>
        <translation>is saved as 16-bit .png.</translation>
    </message>
    <message>
        <source>wird als 16-Bit .jp2 gespeichert.</source>
        <translation>is saved as 16-bit .jp2.</translation>
    </message>
    <message>
        <source>wird als 16-Bit .ppm gespeichert.</source>
        <translation>is saved as 16-bit .ppm.</translation>
    </message>
    <message>
        <source>wird als HDR .hdr gespeichert.</source>
        <translation>is saved as HDR .hdr.</translation>
    </message>
    <message>
        <source>wird als OpenEXR .exr gespeichert.</source>
        <translation>is saved as OpenEXR .exr.</translation>
    </message>
    <message>
        <source>wird als 32-Bit .tif32 gespeichert.</source>
        <translation>is saved as 32-bit .tif32.</translation>
    </message>
    <message>
        <source>wird als 32-Bit .pfm gespeichert.</source>
        <translation>is saved as 32-bit .pfm.</translation>
    </message>
    <message>
        <source>Veränderungen an der Bildgröße können im Filter-Plugin-Modus nicht ausgeführt werden.</source>
        <translation>The image size cannot be changed in filter plug-in mode.</translation>
    </message>
    <message>
        <source>Neue Bilddaten können im Filter-Plugin-Modus nicht eingeladen werden.</source>
        <translation>New image data cannot be loaded in filter plug-in mode.</translation>
    </message>
    <message>
        <source>Die Stapelverarbeitung kann im Filter-Plugin-Modus nicht gestartet werden.</source>
        <translation>Batch processing cannot be started in filter plug-in mode.</translation>
    </message>
    <message>
        <source>Bildbrowser können im Filter-Plugin-Modus nicht verwendet werden.</source>
        <translation>Image browsers cannot be used in filter plug-in mode.</translation>
    </message>
    <message>
        <source>Bilddaten aus dem Filter-Plugin können nicht im Stand-Alone-Modus geladen werden. Bitte schließen Sie den Stand-Alone-Modus.</source>
        <translation>Image data from the filter plug-in cannot be loaded in stand-alone mode. Please close stand-alone mode.</translation>
    </message>
    <message>
        <source>Während des Filter-Plugin-Modus können Bilddaten nur exklusiv an das Filter-Plugin versandt werden.</source>
        <translation>In filter plug-in mode, image data can only be sent to the filter plug-in.</translation>
    </message>
    <message>
        <source>Nicht genug Arbeitsspeicher für den Bildbeschnitt verfügbar.</source>
        <translation>Not enough memory available for cropping the image.</translation>
    </message>
    <message>
        <source>Dieses Addon ist nicht kompatibel zu</source>
        <translation>This add-on is not compatible with</translation>
    </message>
    <message>
        <source>Dieses Addon benötigt mindestens die Programmversion</source>
        <translation>This add-on requires at least program version</translation>
    </message>
    <message>
        <source>Ihre Programmversion ist</source>
        <translation>Your program version is</translation>
    </message>
    <message>
        <source>Addon importiert</source>
        <translation>Add-on imported</translation>
    </message>
    <message>
        <source>Das Addon wurde erfolgtreich importiert.</source>
        <translation>The add-on was imported successfully.</translation>
    </message>
    <message>
        <source>NEUSTART erforderlich:</source>
        <translation>RESTART required:</translation>
    </message>
    <message>
        <source>Um das Addon nutzen zu können, schließen Sie bitte das Programm und starten es erneut.</source>
        <translation>To use the add-on, please close the program and start it again.</translation>
    </message>
    <message>
        <source>Diese Dateien des Addons konnten nicht kopiert werden:</source>
        <translation>These files of the add-on could not be copied:</translation>
    </message>
    <message>
        <source>Das Addon konnte nicht importiert werden, seine Dateiliste ließ sich nicht schreiben:</source>
        <translation>The add-on could not be imported; its file list could not be written:</translation>
    </message>
    <message>
        <source>Es konnten keine importierten Addons gefunden werden.</source>
        <translation>No imported add-ons were found.</translation>
    </message>
    <message>
        <source>Wollen Sie das Addon wirklich entfernen?</source>
        <translation>Do you really want to remove the add-on?</translation>
    </message>
    <message>
        <source>Das Addon konnte nicht entfernt werden, seine Dateiliste fehlt oder ist leer:</source>
        <translation>The add-on could not be removed; its file list is missing or empty:</translation>
    </message>
    <message>
        <source>Addon entfernt</source>
        <translation>Add-on removed</translation>
    </message>
    <message>
        <source>Das Addon wurde erfolgtreich entfernt.</source>
        <translation>The add-on was removed successfully.</translation>
    </message>
    <message>
        <source>Diese Erweiterung wird mit dem nächsten Start der Hauptanwendung wirksam.</source>
        <translation>This change takes effect the next time the main application starts.</translation>
    </message>
    <message>
        <source>Diese Dateien des Addons konnten nicht gelöscht werden:</source>
        <translation>These files of the add-on could not be deleted:</translation>
    </message>
    <message>
        <source>Addon</source>
        <translation>Add-on</translation>
    </message>
    <message>
        <source>aktiv</source>
        <translation>active</translation>
    </message>
    <message>
        <source>deaktiviert</source>
        <translation>deactivated</translation>
    </message>
    <message>
        <source>erfordert</source>
        <translation>requires</translation>
    </message>
    <message>
        <source>veränderte Dateien wurden festgestellt.</source>
        <translation>changed files were detected.</translation>
    </message>
    <message>
        <source>NEUSTART erforderlich</source>
        <translation>RESTART required</translation>
    </message>
    <message>
        <source>Aktivierung</source>
        <translation>Activation</translation>
    </message>
    <message>
        <source>Deaktivierung</source>
        <translation>Deactivation</translation>
    </message>
    <message>
        <source>Addon Information</source>
        <translation>Add-on information</translation>
    </message>
    <message>
        <source>höchstens</source>
        <translation>at most</translation>
    </message>
    <message>
        <source>Diese Texturen sind größer, als das Programm sie lesen kann, und wurden nicht kopiert:</source>
        <translation>These textures are larger than the program can read and were not copied:</translation>
    </message>
    <message>
        <source>Die Addon-Beschreibung kann nicht gelesen werden:</source>
        <translation>The add-on description cannot be read:</translation>
    </message>
    <message>
        <source>Verknüpfung auf</source>
        <translation>link to</translation>
    </message>
</context>
<context>
    <name>HDROperatorDockWidget</name>
    <message>
        <source>HDR Algorithmen</source>
        <translation>HDR algorithms</translation>
    </message>
    <message>
        <source>HDR Preset Durchschintt</source>
        <translation>Average</translation>
    </message>
    <message>
        <source>HDR Preset Entropie scharf</source>
        <translation>Entropy sharp</translation>
    </message>
    <message>
        <source>HDR Preset Entropie normal</source>
        <translation>Entropy normal</translation>
    </message>
    <message>
        <source>HDR Preset Entropie weich</source>
        <translation>Entropy soft</translation>
    </message>
    <message>
        <source>HDR Preset Entropie sehr weich</source>
        <translation>Entropy very soft</translation>
    </message>
    <message>
        <source>HDR Preset LumDist scharf</source>
        <translation>Luminance distance sharp</translation>
    </message>
    <message>
        <source>HDR Preset LumDist normal</source>
        <translation>Luminance distance normal</translation>
    </message>
    <message>
        <source>HDR Preset LumDist weich</source>
        <translation>Luminance distance soft</translation>
    </message>
    <message>
        <source>HDR Preset LumDist sehr weich</source>
        <translation>Luminance distance very soft</translation>
    </message>
    <message>
        <source>HDR Preset Farbmix scharf</source>
        <translation>Color mix sharp</translation>
    </message>
    <message>
        <source>HDR Preset Farbmix weich</source>
        <translation>Color mix soft</translation>
    </message>
    <message>
        <source>HDR Preset Farbmix sehr weich</source>
        <translation>Color mix very soft</translation>
    </message>
    <message>
        <source>HDR Preset LumEntr scharf</source>
        <translation>Luminance entropy sharp</translation>
    </message>
    <message>
        <source>HDR Preset LumEntr weich</source>
        <translation>Luminance entropy soft</translation>
    </message>
    <message>
        <source>HDR Preset LumEntr sehr weich</source>
        <translation>Luminance entropy very soft</translation>
    </message>
    <message>
        <source>HDR Preset LumRGB scharf</source>
        <translation>Luminance RGB sharp</translation>
    </message>
    <message>
        <source>HDR Preset LumRGB weich</source>
        <translation>Luminance RGB soft</translation>
    </message>
    <message>
        <source>HDR Preset LumRGB sehr weich</source>
        <translation>Luminance RGB very soft</translation>
    </message>
    <message>
        <source>HDR Preset linLum scharf</source>
        <translation>Linear luminance sharp</translation>
    </message>
    <message>
        <source>HDR Preset linLum weich</source>
        <translation>Linear luminance soft</translation>
    </message>
    <message>
        <source>HDR Preset linLum sehr weich</source>
        <translation>Linear luminance very soft</translation>
    </message>
    <message>
        <source>HDROperatorDockWidget noise</source>
        <translation>The HDR preset chooses how the exposures of the series are merged into one image.</translation>
    </message>
    <message>
        <source>HDR Presets</source>
        <translation>HDR presets</translation>
    </message>
    <message>
        <source>tooltip HDRPreset Groupbox</source>
        <translation>How the exposures are merged</translation>
    </message>
    <message>
        <source>HDR Methode</source>
        <translation>HDR method</translation>
    </message>
    <message>
        <source>tooltip HDRFusion Groupbox</source>
        <translation>Merging method</translation>
    </message>
    <message>
        <source>tooltip 32-Bit HDR</source>
        <translation>Discrete fusion (32 bit)</translation>
    </message>
    <message>
        <source>tooltip 64-Bit ultra HDR</source>
        <translation>Integral fusion (64 bit)</translation>
    </message>
    <message>
        <source>Szenario</source>
        <translation>Scenario</translation>
    </message>
    <message>
        <source>Metrik: Tageslicht</source>
        <translation>Metric: daylight</translation>
    </message>
    <message>
        <source>Metrik: Landschaft</source>
        <translation>Metric: landscape</translation>
    </message>
    <message>
        <source>Metrik: blaue Stunde</source>
        <translation>Metric: blue hour</translation>
    </message>
    <message>
        <source>Metrik: Architektur</source>
        <translation>Metric: architecture</translation>
    </message>
    <message>
        <source>Metrik: Innenraum</source>
        <translation>Metric: interior</translation>
    </message>
    <message>
        <source>Metrik: Nachtaufnahme</source>
        <translation>Metric: night shot</translation>
    </message>
    <message>
        <source>Metrik: Innen &amp; Außen</source>
        <translation>Metric: inside &amp; outside</translation>
    </message>
    <message>
        <source>tooltip HDRFusion Metric Combobox</source>
        <translation>Weighting of the pixels by subject</translation>
    </message>
    <message>
        <source>Diskrete Fusion (standard)</source>
        <translation>Discrete fusion (standard)</translation>
    </message>
    <message>
        <source>Integrale Fusion (Ultra HDR)</source>
        <translation>Integral fusion (ultra HDR)</translation>
    </message>
    <message>
        <source>tooltip HDRFusion Combobox</source>
        <translation>Merging method</translation>
    </message>
    <message>
        <source>tooltip HDRSmoothing Groupbox</source>
        <translation>Smoothing of the weights</translation>
    </message>
    <message>
        <source>Glättung</source>
        <translation>smoothing</translation>
    </message>
    <message>
        <source>individuell</source>
        <translation>custom</translation>
    </message>
    <message>
        <source>scharf</source>
        <translation>sharp</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>weich</source>
        <translation>soft</translation>
    </message>
    <message>
        <source>sehr weich</source>
        <translation>very soft</translation>
    </message>
    <message>
        <source>Geisterbildkorrektur</source>
        <translation>Ghost removal</translation>
    </message>
    <message>
        <source>RAW DeGhost Groupbox</source>
        <translation>Correct moving objects automatically</translation>
    </message>
    <message>
        <source>use local MTB</source>
        <translation>use local MTB</translation>
    </message>
    <message>
        <source>tooltip use local MTB</source>
        <translation>Detect motion locally only</translation>
    </message>
    <message>
        <source>LocalMTB Method</source>
        <translation>Kind of moving objects</translation>
    </message>
    <message>
        <source>Landschaft/Himmel</source>
        <translation>Landscape/sky</translation>
    </message>
    <message>
        <source>Straßen/Gebäude</source>
        <translation>Streets/buildings</translation>
    </message>
    <message>
        <source>Menschen/Tiere</source>
        <translation>People/animals</translation>
    </message>
    <message>
        <source>Sportwagen/Feuer</source>
        <translation>Sports cars/fire</translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation>Intensity</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation>weak</translation>
    </message>
    <message>
        <source>stark</source>
        <translation>strong</translation>
    </message>
    <message>
        <source>RAW DeGhost Slider Intensität</source>
        <translation>Strength of the correction</translation>
    </message>
    <message>
        <source>Schärfe</source>
        <translation>Sharpness</translation>
    </message>
    <message>
        <source>RAW DeGhost Slider Schärfe</source>
        <translation>Sharpness of the correction mask</translation>
    </message>
    <message>
        <source>panorama checkbox</source>
        <translation>Panorama</translation>
    </message>
    <message>
        <source>tooltip panorama checkbox</source>
        <translation>Series of a panorama</translation>
    </message>
    <message>
        <source>Tiefenkarte</source>
        <translation>Depth map</translation>
    </message>
    <message>
        <source>Tiefenkarte invertieren</source>
        <translation>Invert depth map</translation>
    </message>
    <message>
        <source>tooltip Tiefenkarte invertieren checkbox</source>
        <translation>Swap near and far</translation>
    </message>
    <message>
        <source>Depthmap Glättung</source>
        <translation>Smoothing</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Tooltip Depthmap Smooth Slider</source>
        <translation>Smoothing of the depth map</translation>
    </message>
    <message>
        <source>Tiefenkarte speichern</source>
        <translation>Save depth map</translation>
    </message>
    <message>
        <source>tooltip Tiefenkarte speichern button</source>
        <translation>Save the depth map as an image</translation>
    </message>
    <message>
        <source>HDR-Dynamik</source>
        <translation>HDR dynamics</translation>
    </message>
    <message>
        <source>Kompression</source>
        <translation>Compression</translation>
    </message>
    <message>
        <source>HDR Dynamik Slider Tooltip</source>
        <translation>Compression of the dynamic range</translation>
    </message>
    <message>
        <source>Hochkontrast</source>
        <translation>High contrast</translation>
    </message>
    <message>
        <source>Tooltip Sigmoid Hochkontrast Button</source>
        <translation>Find the compression for high contrast</translation>
    </message>
    <message>
        <source>Optimal</source>
        <translation>Optimal</translation>
    </message>
    <message>
        <source>Tooltip Sigmoid Optimal Button</source>
        <translation>Find a balanced compression</translation>
    </message>
    <message>
        <source>Komprimiert</source>
        <translation>Compressed</translation>
    </message>
    <message>
        <source>Tooltip Sigmoid Komprimiert Button</source>
        <translation>Find a strong compression</translation>
    </message>
    <message>
        <source>tooltip HDR Dynamik Label Tooltip</source>
        <translation>Curve of the weighting</translation>
    </message>
    <message>
        <source>tooltip HDR Dynamik anzeige</source>
        <translation>Dynamic range of the series</translation>
    </message>
    <message>
        <source>Dynamik:</source>
        <translation>Dynamic range:</translation>
    </message>
    <message>
        <source>Dynamik: nur im Vollbild-Modus</source>
        <translation>Dynamic range: full-size mode only</translation>
    </message>
    <message>
        <source>HDR-Dynamik Optimierung</source>
        <translation>HDR dynamics optimization</translation>
    </message>
    <message>
        <source>Es wird empfohlen die HDR-Dynamik Optimierung im Vorschau-Modus durchzuführen. Soll dieser zwischenzeitlich aktiviert werden?</source>
        <translation>The HDR dynamics optimization is best run in preview mode. Switch it on meanwhile?</translation>
    </message>
    <message>
        <source>automatische Geisterbildkorrektur aktivieren?</source>
        <translation>Switch automatic ghost removal on?</translation>
    </message>
    <message>
        <source>automatische Geisterbildkorrektur deaktivieren?</source>
        <translation>Switch automatic ghost removal off?</translation>
    </message>
    <message>
        <source>Sollen die aktuellen Gewichte wirklich gelöscht und die automatische Geisterbildkorrektur aktiviert werden?</source>
        <translation>Really delete the current weights and switch automatic ghost removal on?</translation>
    </message>
    <message>
        <source>Sollen die aktuellen Gewichte wirklich gelöscht und die Geisterbildkorrektur deaktiviert werden?</source>
        <translation>Really delete the current weights and switch ghost removal off?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Export -&gt; Lightroom</source>
        <translation>Export -&gt; Lightroom</translation>
    </message>
    <message>
        <source>Export -&gt; Photoshop</source>
        <translation>Export -&gt; Photoshop</translation>
    </message>
    <message>
        <source>Export -&gt; Photoshop Elements</source>
        <translation>Export -&gt; Photoshop Elements</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>tooltip Abschließen and Export to LR</source>
        <translation>Finish and return to Lightroom</translation>
    </message>
    <message>
        <source>tooltip Abschließen and Export to Photoshop</source>
        <translation>Finish and return to Photoshop</translation>
    </message>
    <message>
        <source>tooltip Abschließen and Export to Photoshop Elements</source>
        <translation>Finish and return to Photoshop Elements</translation>
    </message>
    <message>
        <source>tooltip Export Abbrechen</source>
        <translation>Quit without returning anything</translation>
    </message>
    <message>
        <source>HDR Preset logLum scharf</source>
        <translation>Logarithmic luminance sharp</translation>
    </message>
    <message>
        <source>HDR Preset logLum weich</source>
        <translation>Logarithmic luminance soft</translation>
    </message>
    <message>
        <source>HDR Preset logLum sehr weich</source>
        <translation>Logarithmic luminance very soft</translation>
    </message>
    <message>
        <source>HDR Preset quadLum scharf</source>
        <translation>Quadratic luminance sharp</translation>
    </message>
    <message>
        <source>HDR Preset quadLum weich</source>
        <translation>Quadratic luminance soft</translation>
    </message>
    <message>
        <source>HDR Preset quadLum sehr weich</source>
        <translation>Quadratic luminance very soft</translation>
    </message>
    <message>
        <source>HDR Preset Sat scharf</source>
        <translation>Saturation sharp</translation>
    </message>
    <message>
        <source>HDR Preset Sat weich</source>
        <translation>Saturation soft</translation>
    </message>
    <message>
        <source>HDR Preset Sat sehr weich</source>
        <translation>Saturation very soft</translation>
    </message>
    <message>
        <source>HDR Preset absDist scharf</source>
        <translation>Absolute distance sharp</translation>
    </message>
    <message>
        <source>HDR Preset absDist normal</source>
        <translation>Absolute distance normal</translation>
    </message>
    <message>
        <source>HDR Preset absDist weich</source>
        <translation>Absolute distance soft</translation>
    </message>
    <message>
        <source>HDR Preset absDist sehr weich</source>
        <translation>Absolute distance very soft</translation>
    </message>
    <message>
        <source>HDR Preset Detail scharf</source>
        <translation>Detail sharp</translation>
    </message>
    <message>
        <source>HDR Preset Detail weich</source>
        <translation>Detail soft</translation>
    </message>
    <message>
        <source>HDR Preset Detail sehr weich</source>
        <translation>Detail very soft</translation>
    </message>
    <message>
        <source>HDR Preset rgbDetail scharf</source>
        <translation>RGB detail sharp</translation>
    </message>
    <message>
        <source>HDR Preset rgbDetail weich</source>
        <translation>RGB detail soft</translation>
    </message>
    <message>
        <source>HDR Preset rgbDetail sehr weich</source>
        <translation>RGB detail very soft</translation>
    </message>
    <message>
        <source>HDR Preset RGBabsDist scharf</source>
        <translation>RGB absolute distance sharp</translation>
    </message>
    <message>
        <source>HDR Preset RGBabsDist normal</source>
        <translation>RGB absolute distance normal</translation>
    </message>
    <message>
        <source>HDR Preset RGBabsDist weich</source>
        <translation>RGB absolute distance soft</translation>
    </message>
    <message>
        <source>HDR Preset RGBabsDist sehr weich</source>
        <translation>RGB absolute distance very soft</translation>
    </message>
    <message>
        <source>HDR Preset MaxEntropie scharf</source>
        <translation>Maximum entropy sharp</translation>
    </message>
    <message>
        <source>HDR Preset MaxEntropie normal</source>
        <translation>Maximum entropy normal</translation>
    </message>
    <message>
        <source>HDR Preset MaxEntropie weich</source>
        <translation>Maximum entropy soft</translation>
    </message>
    <message>
        <source>HDR Preset MaxEntropie sehr weich</source>
        <translation>Maximum entropy very soft</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackMSE scharf</source>
        <translation>Focus stack MSE sharp</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackMSE weich</source>
        <translation>Focus stack MSE soft</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackMSE sehr weich</source>
        <translation>Focus stack MSE very soft</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackMCE scharf</source>
        <translation>Focus stack MCE sharp</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackMCE weich</source>
        <translation>Focus stack MCE soft</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackMCE sehr weich</source>
        <translation>Focus stack MCE very soft</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackPMSE scharf</source>
        <translation>Focus stack PMSE sharp</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackPMSE weich</source>
        <translation>Focus stack PMSE soft</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackPMSE sehr weich</source>
        <translation>Focus stack PMSE very soft</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackPMCE scharf</source>
        <translation>Focus stack PMCE sharp</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackPMCE weich</source>
        <translation>Focus stack PMCE soft</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackPMCE sehr weich</source>
        <translation>Focus stack PMCE very soft</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackRGB scharf</source>
        <translation>Focus stack RGB sharp</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackRGB weich</source>
        <translation>Focus stack RGB soft</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackRGB sehr weich</source>
        <translation>Focus stack RGB very soft</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackVar scharf</source>
        <translation>Focus stack variance sharp</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackVar weich</source>
        <translation>Focus stack variance soft</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackVar sehr weich</source>
        <translation>Focus stack variance very soft</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackLin scharf</source>
        <translation>Focus stack linear sharp</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackLin weich</source>
        <translation>Focus stack linear soft</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackLin sehr weich</source>
        <translation>Focus stack linear very soft</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackLum scharf</source>
        <translation>Focus stack luminance sharp</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackLum weich</source>
        <translation>Focus stack luminance soft</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackLum sehr weich</source>
        <translation>Focus stack luminance very soft</translation>
    </message>
    <message>
        <source>HDR Preset DetailRemoveMedian scharf</source>
        <translation>Detail removal (median) sharp</translation>
    </message>
    <message>
        <source>HDR Preset DetailRemoveMedian normal</source>
        <translation>Detail removal (median) normal</translation>
    </message>
    <message>
        <source>HDR Preset DetailRemoveMedian weich</source>
        <translation>Detail removal (median) soft</translation>
    </message>
    <message>
        <source>HDR Preset DetailRevealLUM scharf</source>
        <translation>Detail reveal (luminance) sharp</translation>
    </message>
    <message>
        <source>HDR Preset DetailRevealLUM normal</source>
        <translation>Detail reveal (luminance) normal</translation>
    </message>
    <message>
        <source>HDR Preset DetailRevealLUM weich</source>
        <translation>Detail reveal (luminance) soft</translation>
    </message>
</context>
<context>
    <name>HDROptionsWindow</name>
    <message>
        <source>Bildbearbeiter</source>
        <translation>Image editor</translation>
    </message>
    <message>
        <source>Bildbearbeiter CS6</source>
        <translation>Image editor CS6</translation>
    </message>
    <message>
        <source>Bildbearbeiter ELE11</source>
        <translation>Image editor ELE11</translation>
    </message>
    <message>
        <source>Bildbearbeiter LR4</source>
        <translation>Image editor LR4</translation>
    </message>
    <message>
        <source>Einstellungen...</source>
        <translation>Settings...</translation>
    </message>
    <message>
        <source>ToolTips Aktivieren</source>
        <translation>Show tooltips</translation>
    </message>
    <message>
        <source>maximale Undo-Stufen</source>
        <translation>maximum undo levels</translation>
    </message>
    <message>
        <source>beliebig</source>
        <translation>unlimited</translation>
    </message>
    <message>
        <source>minimal freier Speicherplatz</source>
        <translation>minimum free disk space</translation>
    </message>
    <message>
        <source>Sicherheitsabfragen immer anzeigen</source>
        <translation>Always show safety prompts</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Programm</source>
        <translation>Program</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Speicherformate</source>
        <translation>File formats</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Einstellungen auf Standardwerte zurücksetzen</source>
        <translation>Reset the settings of this page to their defaults</translation>
    </message>
    <message>
        <source>Einstellungen Bestätigen</source>
        <translation>Apply the settings and close the window</translation>
    </message>
    <message>
        <source>Einstellungen Abbrechen</source>
        <translation>Discard the changes and close the window</translation>
    </message>
    <message>
        <source>Einstellungen Übernehmen</source>
        <translation>Apply and store the settings</translation>
    </message>
    <message>
        <source>HDROptionsWindow Programm</source>
        <translation>&lt;h3&gt;Program&lt;/h3&gt;&lt;p&gt;Set the default folders for projects, single images, result images and presets, and the language of the interface.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDROptionsWindow ToolTips</source>
        <translation>&lt;p&gt;Tooltips can be switched on and off for the whole program.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDROptionsWindow Undo</source>
        <translation>&lt;p&gt;Undo levels can be stored in projects. The number of undo points and the disk space to keep free limit the automatic clean-up.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDROptionsWindow Export</source>
        <translation>&lt;h3&gt;Export&lt;/h3&gt;&lt;p&gt;Format, file names and programs used to hand the result image to external image editors. A program is given by its command name or its full path.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDROptionsWindow Fileformat</source>
        <translation>&lt;h3&gt;File formats&lt;/h3&gt;&lt;p&gt;Quality and compression used when saving JPEG, TIFF and PNG files.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Deutsch</source>
        <translation>German</translation>
    </message>
    <message>
        <source>English GB</source>
        <translation>English GB</translation>
    </message>
    <message>
        <source>English US</source>
        <translation>English US</translation>
    </message>
    <message>
        <source>French</source>
        <translation>French</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italian</translation>
    </message>
    <message>
        <source>Espanol</source>
        <translation>Spanish</translation>
    </message>
    <message>
        <source>Standardpfade</source>
        <translation>Default folders</translation>
    </message>
    <message>
        <source>Projekte</source>
        <translation>Projects</translation>
    </message>
    <message>
        <source>Belichtungsreihen</source>
        <translation>Exposure series</translation>
    </message>
    <message>
        <source>Einzelbilder</source>
        <translation>Single images</translation>
    </message>
    <message>
        <source>Ergebnisbilder</source>
        <translation>Result images</translation>
    </message>
    <message>
        <source>Voreinstellungen</source>
        <translation>Presets</translation>
    </message>
    <message>
        <source>PATH_PROJECTS</source>
        <translation>Folder in which the project dialogs start</translation>
    </message>
    <message>
        <source>PATH_SERIES</source>
        <translation>Folder in which the exposure series dialogs start</translation>
    </message>
    <message>
        <source>PATH_SINGLE</source>
        <translation>Folder in which the single image dialogs start</translation>
    </message>
    <message>
        <source>PATH_RESULTS</source>
        <translation>Folder in which saving result images starts</translation>
    </message>
    <message>
        <source>Pfad auswählen</source>
        <translation>Choose folder</translation>
    </message>
    <message>
        <source>Gamma Optionen</source>
        <translation>Gamma options</translation>
    </message>
    <message>
        <source>HDR Gamma-Wert</source>
        <translation>HDR gamma value</translation>
    </message>
    <message>
        <source>Tooltip HDR Gamma Wert</source>
        <translation>Gamma value for HDR images</translation>
    </message>
    <message>
        <source>Wird nur bei Fließkomma-Bildformaten genutzt.</source>
        <translation>Used for floating-point image formats only.</translation>
    </message>
    <message>
        <source>HDR-Gamma in der Bildanzeige</source>
        <translation>HDR gamma in the image view</translation>
    </message>
    <message>
        <source>Tooltip HDR Gamma View</source>
        <translation>Show images in the view through the HDR gamma</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Anzeigesprache</source>
        <translation>Display language</translation>
    </message>
    <message>
        <source>Erfordert einen Neustart des Programms.</source>
        <translation>Requires a restart of the program.</translation>
    </message>
    <message>
        <source>GPU Beschleunigung</source>
        <translation>GPU acceleration</translation>
    </message>
    <message>
        <source>OpenCL verwenden</source>
        <translation>Use OpenCL</translation>
    </message>
    <message>
        <source>OpenCL aktivieren/deaktivieren</source>
        <translation>Switch OpenCL on or off</translation>
    </message>
    <message>
        <source>OpenCL nicht verfügbar</source>
        <translation>OpenCL not available</translation>
    </message>
    <message>
        <source>Groupbox ToolTips</source>
        <translation>Tooltips</translation>
    </message>
    <message>
        <source>ToolTips aktivieren/deaktivieren</source>
        <translation>Switch tooltips on or off</translation>
    </message>
    <message>
        <source>Kompression</source>
        <translation>Compression</translation>
    </message>
    <message>
        <source>Stufe</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>aus</source>
        <translation>off</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>high</translation>
    </message>
    <message>
        <source>Tooltip Projektkompression</source>
        <translation>Compression level of saved projects</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Undo-Speicherung</source>
        <translation>Saving undo levels</translation>
    </message>
    <message>
        <source>Undo Stufen in Projekten speichern</source>
        <translation>Save undo levels in projects</translation>
    </message>
    <message>
        <source>Tooltip Undo in Projekten speichern</source>
        <translation>Save the undo levels with the project</translation>
    </message>
    <message>
        <source>tooltip m_pUndoMaxAmount</source>
        <translation>Maximum number of undo points</translation>
    </message>
    <message>
        <source> GB</source>
        <translation> GB</translation>
    </message>
    <message>
        <source>Tooltip UndoSafetySpeicherplatz</source>
        <translation>Below this free disk space the oldest undo points are deleted</translation>
    </message>
    <message>
        <source>Groupbox Previewgröße</source>
        <translation>Preview size</translation>
    </message>
    <message>
        <source>Previewgröße</source>
        <translation>Preview size</translation>
    </message>
    <message>
        <source>1:1 Pixel</source>
        <translation>1:1 pixel</translation>
    </message>
    <message>
        <source>schnell</source>
        <translation>fast</translation>
    </message>
    <message>
        <source>Tooltip 1:1 Pixel</source>
        <translation>Preview pixel for pixel</translation>
    </message>
    <message>
        <source>Tooltip Schnell</source>
        <translation>Fast, small preview</translation>
    </message>
    <message>
        <source>Megapixel</source>
        <translation>megapixels</translation>
    </message>
    <message>
        <source>Tooltip HDR Preview Size</source>
        <translation>Size of the preview in megapixels</translation>
    </message>
    <message>
        <source>Externe Programme</source>
        <translation>External programs</translation>
    </message>
    <message>
        <source>Exportformat:</source>
        <translation>Export format:</translation>
    </message>
    <message>
        <source>TIF 8-Bit (*.tif)</source>
        <translation>TIF 8-bit (*.tif)</translation>
    </message>
    <message>
        <source>Jpeg 8-Bit (*.jpg)</source>
        <translation>Jpeg 8-bit (*.jpg)</translation>
    </message>
    <message>
        <source>TIFF 16-Bit (*.tiff)</source>
        <translation>TIFF 16-bit (*.tiff)</translation>
    </message>
    <message>
        <source>tooltip Exportformat</source>
        <translation>Format of the file handed to the image editor</translation>
    </message>
    <message>
        <source>Exportdateien im Originalpfad speichern</source>
        <translation>Save export files in the original folder</translation>
    </message>
    <message>
        <source>Tooltip im Originalpfad speichern</source>
        <translation>Write the handed-over file beside the original image</translation>
    </message>
    <message>
        <source>Datei-Prefix:</source>
        <translation>File prefix:</translation>
    </message>
    <message>
        <source>Prefix eingeben</source>
        <translation>Enter a prefix</translation>
    </message>
    <message>
        <source>Datei-Suffix:</source>
        <translation>File suffix:</translation>
    </message>
    <message>
        <source>Suffix eingeben</source>
        <translation>Enter a suffix</translation>
    </message>
    <message>
        <source>EXTERNAL_EDITOR</source>
        <translation>Command name or path of an image editor</translation>
    </message>
    <message>
        <source>Programm auswählen</source>
        <translation>Choose program</translation>
    </message>
    <message>
        <source>Jpeg</source>
        <translation>Jpeg</translation>
    </message>
    <message>
        <source>Qualität</source>
        <translation>Quality</translation>
    </message>
    <message>
        <source>kleine Datei</source>
        <translation>small file</translation>
    </message>
    <message>
        <source>Tooltip jpg qualität</source>
        <translation>Quality of saved JPEG files</translation>
    </message>
    <message>
        <source>Optimiertes Jpeg</source>
        <translation>Optimized Jpeg</translation>
    </message>
    <message>
        <source>Tooltip Jpeg optimize</source>
        <translation>Optimize the Huffman tables</translation>
    </message>
    <message>
        <source>Progressive Jpeg speichern</source>
        <translation>Save progressive Jpeg</translation>
    </message>
    <message>
        <source>Tooltip Jpeg progressive</source>
        <translation>Save JPEG progressively</translation>
    </message>
    <message>
        <source>Tiff</source>
        <translation>Tiff</translation>
    </message>
    <message>
        <source>nicht komprimiert</source>
        <translation>uncompressed</translation>
    </message>
    <message>
        <source>Packbits</source>
        <translation>Packbits</translation>
    </message>
    <message>
        <source>Deflate</source>
        <translation>Deflate</translation>
    </message>
    <message>
        <source>LZW</source>
        <translation>LZW</translation>
    </message>
    <message>
        <source>Tooltip Fileformat Tif Compression Type</source>
        <translation>Compression of saved TIFF files</translation>
    </message>
    <message>
        <source>Png</source>
        <translation>Png</translation>
    </message>
    <message>
        <source>png compress schnell</source>
        <translation>fast</translation>
    </message>
    <message>
        <source>png compress normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>png compress maximal</source>
        <translation>maximum</translation>
    </message>
    <message>
        <source>Tooltip Fileformat Png Compression Type</source>
        <translation>Compression of saved PNG files</translation>
    </message>
    <message>
        <source>Interlaced</source>
        <translation>Interlaced</translation>
    </message>
    <message>
        <source>Tooltip png interlace</source>
        <translation>Save PNG interlaced</translation>
    </message>
    <message>
        <source>Warnung CalcOptions</source>
        <translation>These settings affect calculation time and result.</translation>
    </message>
    <message>
        <source>Berechnungsqualität</source>
        <translation>Calculation quality</translation>
    </message>
    <message>
        <source>minimal</source>
        <translation>minimum</translation>
    </message>
    <message>
        <source>maximal</source>
        <translation>maximum</translation>
    </message>
    <message>
        <source>m_pQualitySlider</source>
        <translation>Quality of the calculation</translation>
    </message>
    <message>
        <source>Superquadrik</source>
        <translation>Superquadric</translation>
    </message>
    <message>
        <source>klein</source>
        <translation>small</translation>
    </message>
    <message>
        <source>groß</source>
        <translation>large</translation>
    </message>
    <message>
        <source>m_pSuperquadricSlider</source>
        <translation>Shape of the filter kernel</translation>
    </message>
    <message>
        <source>m_pQualityLabel</source>
        <translation>Preview of the filter kernel</translation>
    </message>
    <message>
        <source>Abtastrate</source>
        <translation>Sample rate</translation>
    </message>
    <message>
        <source>niedrig</source>
        <translation>low</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>ultra</source>
        <translation>ultra</translation>
    </message>
    <message>
        <source>extrem</source>
        <translation>extreme</translation>
    </message>
    <message>
        <source>ultimativ</source>
        <translation>ultimate</translation>
    </message>
    <message>
        <source>Tooltip Abtastrate low</source>
        <translation>Sampling density of the calculation</translation>
    </message>
    <message>
        <source>HDR Optionen</source>
        <translation>HDR options</translation>
    </message>
    <message>
        <source>Glättungsmodus</source>
        <translation>Smoothing mode</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Linear</translation>
    </message>
    <message>
        <source>Bilinear</source>
        <translation>Bilinear</translation>
    </message>
    <message>
        <source>Trilinear</source>
        <translation>Trilinear</translation>
    </message>
    <message>
        <source>Quadlinear</source>
        <translation>Quadlinear</translation>
    </message>
    <message>
        <source>m_pBlurModeComboBox</source>
        <translation>Kind of smoothing</translation>
    </message>
    <message>
        <source>Belichtungskurve</source>
        <translation>Exposure curve</translation>
    </message>
    <message>
        <source>dunkel</source>
        <translation>dark</translation>
    </message>
    <message>
        <source>hell</source>
        <translation>bright</translation>
    </message>
    <message>
        <source>m_pOptimizeSlider</source>
        <translation>Course of the exposure curve</translation>
    </message>
    <message>
        <source>m_pOptimizeLabel</source>
        <translation>Preview of the exposure curve</translation>
    </message>
    <message>
        <source>Tonemapping Optionen</source>
        <translation>Tone mapping options</translation>
    </message>
    <message>
        <source>Iterationen</source>
        <translation>Iterations</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>none</translation>
    </message>
    <message>
        <source>Tooltip Options m_pTM3dRSlider</source>
        <translation>Number of tone mapping iterations</translation>
    </message>
    <message>
        <source>Luminanzkonvertierung</source>
        <translation>Luminance conversion</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>User</translation>
    </message>
    <message>
        <source>SDTV</source>
        <translation>SDTV</translation>
    </message>
    <message>
        <source>HDTV</source>
        <translation>HDTV</translation>
    </message>
    <message>
        <source>m_pLuminancePresetsComboBox</source>
        <translation>Luminance weights of a standard</translation>
    </message>
    <message>
        <source>Rot</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Grün</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>Blau</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>m_pLuminanceRSlider</source>
        <translation>Weight of the red channel</translation>
    </message>
    <message>
        <source>m_pLuminanceGSlider</source>
        <translation>Weight of the green channel</translation>
    </message>
    <message>
        <source>m_pLuminanceBSlider</source>
        <translation>Weight of the blue channel</translation>
    </message>
    <message>
        <source>m_pLuminanceColorLabel</source>
        <translation>Color circle</translation>
    </message>
    <message>
        <source>m_pLuminanceGrayLabel</source>
        <translation>Color circle as luminance</translation>
    </message>
    <message>
        <source>Primäre Anzeige</source>
        <translation>Primary view</translation>
    </message>
    <message>
        <source>Erste Bildanzeige:</source>
        <translation>First image shown:</translation>
    </message>
    <message>
        <source>HDR-Bild</source>
        <translation>HDR image</translation>
    </message>
    <message>
        <source>Tonemapping/Post-Processing</source>
        <translation>Tone mapping/post-processing</translation>
    </message>
    <message>
        <source>Tooltip AutoFirstImage ComboBox</source>
        <translation>Which image is shown first after loading</translation>
    </message>
    <message>
        <source>Sicherheitsabfragen</source>
        <translation>Safety questions</translation>
    </message>
    <message>
        <source>Tooltip Sicherheitsabfragen CheckBox</source>
        <translation>Ask before deleting and resetting</translation>
    </message>
    <message>
        <source>automatische Undo-Punkte</source>
        <translation>Automatic undo points</translation>
    </message>
    <message>
        <source>automatischen Undo-Punkt vor der RAW-Entwicklung</source>
        <translation>Automatic undo point before RAW development</translation>
    </message>
    <message>
        <source>automatischen Undo-Punkt vor dem HDR-Painter</source>
        <translation>Automatic undo point before the HDR painter</translation>
    </message>
    <message>
        <source>automatischen Undo-Punkt vor der Sensorfehlerkorrektur</source>
        <translation>Automatic undo point before the sensor error correction</translation>
    </message>
    <message>
        <source>automatischen Undo-Punkt vor dem selektiven Zeichnen</source>
        <translation>Automatic undo point before selective painting</translation>
    </message>
    <message>
        <source>Tooltip AutoUndoRAW CheckBox</source>
        <translation>Set an undo point before RAW development</translation>
    </message>
    <message>
        <source>Tooltip AutoUndoHDRpaint CheckBox</source>
        <translation>Set an undo point before the HDR painter</translation>
    </message>
    <message>
        <source>Tooltip AutoUndoStencil CheckBox</source>
        <translation>Set an undo point before the sensor error correction</translation>
    </message>
    <message>
        <source>Tooltip AutoUndoSelectivePaint CheckBox</source>
        <translation>Set an undo point before selective painting</translation>
    </message>
    <message>
        <source>Bildvorbereitung</source>
        <translation>Image preparation</translation>
    </message>
    <message>
        <source>Bildvorbereitung bei Import anzeigen</source>
        <translation>Show image preparation on import</translation>
    </message>
    <message>
        <source>Tooltip BildvorbereitungImport CheckBox</source>
        <translation>Show the image preparation for handed-over images</translation>
    </message>
    <message>
        <source>Bilddatenbrowser / Stapelverarbeitung</source>
        <translation>Image data browser / batch processing</translation>
    </message>
    <message>
        <source>den Bilddatenbrowser automatisch mit dem zuletzt genutzten Verzeichnis starten</source>
        <translation>Start the image data browser in the last used folder</translation>
    </message>
    <message>
        <source>im Bilddatenbrowser / Stapelverarbeitung 'Unterordner einbeziehen'' aktivieren</source>
        <translation>Switch on 'include subfolders' in the image data browser / batch processing</translation>
    </message>
    <message>
        <source>Tooltip BatchAutoLoad CheckBox</source>
        <translation>Open the image data browser in the last used folder</translation>
    </message>
    <message>
        <source>Tooltip BatchRecursive CheckBox</source>
        <translation>Include subfolders by default</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Messagebox Erfordert einen Neustart des Programms.</source>
        <translation>The new language takes effect after a restart of the program.</translation>
    </message>
    <message>
        <source>Das Abschalten der Sicherheitsabfragen ist gefährlich.</source>
        <translation>Switching off the safety questions is dangerous.</translation>
    </message>
    <message>
        <source>Dateiname</source>
        <translation>Filename</translation>
    </message>
    <message>
        <source>Achtung: Abtastdichte Stufe 5</source>
        <translation>Caution: sample rate level 5 makes the calculation much slower.</translation>
    </message>
    <message>
        <source>Achtung: Abtastdichte Stufe 6</source>
        <translation>Caution: sample rate level 6 makes the calculation very much slower.</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>BundleIndentifier nicht gefuneden</source>
        <translation>The chosen file is not an executable program.</translation>
    </message>
</context>
<context>
    <name>HDRPanoramaView</name>
    <message>
        <source>Panorama Viewer</source>
        <translation>Panorama viewer</translation>
    </message>
    <message>
        <source>Panorama Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Panorama Automatic</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>Panorama Exit</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>tooltip Panoramaview reset</source>
        <translation>Resets the viewing direction and the zoom of the panorama.</translation>
    </message>
    <message>
        <source>tooltip Panoramaview MouseVertikalInvert</source>
        <translation>Inverts the vertical mouse axis.</translation>
    </message>
    <message>
        <source>tooltip Panoramaview MouseHorizontalInvert</source>
        <translation>Inverts the horizontal mouse axis.</translation>
    </message>
    <message>
        <source>tooltip Panoramaview automatic</source>
        <translation>Pans through the panorama automatically.</translation>
    </message>
    <message>
        <source>tooltip Panoramaview verlassen</source>
        <translation>Closes the panorama viewer.</translation>
    </message>
</context>
<context>
    <name>HDRPostProcessingDockWidget</name>
    <message>
        <source>360 Grad Panorama mode</source>
        <translation>360 degree panorama mode</translation>
    </message>
    <message>
        <source>Deckkraft</source>
        <translation>Opacity</translation>
    </message>
    <message>
        <source>Experte</source>
        <translation>Expert</translation>
    </message>
    <message>
        <source>Expertenmodus</source>
        <translation>Expert mode</translation>
    </message>
    <message>
        <source>Filmtyp</source>
        <translation>Film type</translation>
    </message>
    <message>
        <source>Finalisieren</source>
        <translation>Finish</translation>
    </message>
    <message>
        <source>Grauwandlung</source>
        <translation>Grayscale conversion</translation>
    </message>
    <message>
        <source>Kratzer/Sensorverunreinigungen</source>
        <translation>Scratches/sensor dust</translation>
    </message>
    <message>
        <source>Layer Effekt: </source>
        <translation>Layer effect: </translation>
    </message>
    <message>
        <source>Lichtwirkung</source>
        <translation>Light effect</translation>
    </message>
    <message>
        <source>Lupe</source>
        <translation>Magnifier</translation>
    </message>
    <message>
        <source>Message Echtzeit-Wiedergabe nur im Preview Mode</source>
        <translation>Real-time playback is only possible in preview mode.</translation>
    </message>
    <message>
        <source>Optimierungs-Assistent</source>
        <translation>Optimization assistant</translation>
    </message>
    <message>
        <source>Post-Processing Filter</source>
        <translation>Post-processing filters</translation>
    </message>
    <message>
        <source>Rauschverhalten</source>
        <translation>Noise behavior</translation>
    </message>
    <message>
        <source>Soll der Operator "%1" aus der Liste entfernt werden?</source>
        <translation>Remove the operator "%1" from the list?</translation>
    </message>
    <message>
        <source>Sollen alle Geometrien aus dem Zwischenspeicher eingefügt werden?</source>
        <translation>Paste all geometries from the clipboard?</translation>
    </message>
    <message>
        <source>Sollen alle Geometrien für diesen Effekt entfernt werden?</source>
        <translation>Remove all geometries of this effect?</translation>
    </message>
    <message>
        <source>Sollen alle Operatoren aus der Liste entfernt werden?</source>
        <translation>Remove all operators from the list?</translation>
    </message>
    <message>
        <source>Struktur-Assistent</source>
        <translation>Structure assistant</translation>
    </message>
    <message>
        <source>Titel Echtzeit-Wiedergabe</source>
        <translation>Real-time playback</translation>
    </message>
    <message>
        <source>Tonemapping</source>
        <translation>Tone mapping</translation>
    </message>
    <message>
        <source>Tooltip LayerEffekt SpinBox</source>
        <translation>Opacity of the effect in percent</translation>
    </message>
    <message>
        <source>Tooltip LayerMode Browser Button</source>
        <translation>Browse the layer modes</translation>
    </message>
    <message>
        <source>Tooltip PP Effekt Suchfilter</source>
        <translation>Search effects by name</translation>
    </message>
    <message>
        <source>Tooltip Radiusanzeige ein/aus</source>
        <translation>Radius display on/off</translation>
    </message>
    <message>
        <source>Tooltip SliderButton Texture Select</source>
        <translation>Choose a texture</translation>
    </message>
    <message>
        <source>Web-Animationen</source>
        <translation>Web animations</translation>
    </message>
    <message>
        <source>gewählte Filter</source>
        <translation>chosen filters</translation>
    </message>
    <message>
        <source>keine Parameter verfügbar</source>
        <translation>no parameters available</translation>
    </message>
    <message>
        <source>tooltip 360 Grad Panorama mode</source>
        <translation>Compute effects seamlessly for 360 degree panoramas</translation>
    </message>
    <message>
        <source>tooltip Expertenmodus Button</source>
        <translation>Show every effect and its parameters</translation>
    </message>
    <message>
        <source>tooltip Finalisieren Button</source>
        <translation>Show only the finishing tools</translation>
    </message>
    <message>
        <source>tooltip Post-Processing Filter groupBox</source>
        <translation>All effects: a double click adds an effect</translation>
    </message>
    <message>
        <source>tooltip Radar groupBox</source>
        <translation>Overview: %1 holds the magnifier</translation>
    </message>
    <message>
        <source>tooltip Tonemapping groupBox</source>
        <translation>Tone mapping methods: a double click adds one</translation>
    </message>
    <message>
        <source>tooltip gewählte Filter groupBox</source>
        <translation>Chosen effects in their order: a double click removes one</translation>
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
    <message>
        <source>Farbton</source>
        <translation>Hue</translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation>Intensity</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>ohne</source>
        <translation>none</translation>
    </message>
    <message>
        <source>Filmtyp %1</source>
        <translation>Film type %1</translation>
    </message>
    <message>
        <source>Körnung</source>
        <translation>Grain</translation>
    </message>
    <message>
        <source>vor den Filtern</source>
        <translation>before the filters</translation>
    </message>
    <message>
        <source>nach den Filtern</source>
        <translation>after the filters</translation>
    </message>
    <message>
        <source>Tageslicht</source>
        <translation>Daylight</translation>
    </message>
    <message>
        <source>Dämmerung</source>
        <translation>Dusk</translation>
    </message>
    <message>
        <source>Nacht</source>
        <translation>Night</translation>
    </message>
    <message>
        <source>Detailschutz</source>
        <translation>Detail protection</translation>
    </message>
    <message>
        <source>Glättung</source>
        <translation>Smoothing</translation>
    </message>
    <message>
        <source>optimale Entrauschung</source>
        <translation>optimal noise reduction</translation>
    </message>
    <message>
        <source>optimaler Tonwert</source>
        <translation>optimal tonal value</translation>
    </message>
    <message>
        <source>optimale Klarheit</source>
        <translation>optimal clarity</translation>
    </message>
    <message>
        <source>optimale Dynamik</source>
        <translation>optimal dynamics</translation>
    </message>
    <message>
        <source>optimale Schärfe</source>
        <translation>optimal sharpness</translation>
    </message>
    <message>
        <source>Export -&gt; Lightroom</source>
        <translation>Export -&gt; Lightroom</translation>
    </message>
    <message>
        <source>Export -&gt; Photoshop</source>
        <translation>Export -&gt; Photoshop</translation>
    </message>
    <message>
        <source>Export -&gt; Photoshop Elements</source>
        <translation>Export -&gt; Photoshop Elements</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>tooltip Abschließen and Export to LR</source>
        <translation>Finish and return to Lightroom</translation>
    </message>
    <message>
        <source>tooltip Abschließen and Export to Photoshop</source>
        <translation>Finish and return to Photoshop</translation>
    </message>
    <message>
        <source>tooltip Abschließen and Export to Photoshop Elements</source>
        <translation>Finish and return to Photoshop Elements</translation>
    </message>
    <message>
        <source>tooltip Export Abbrechen</source>
        <translation>Quit without returning anything</translation>
    </message>
    <message>
        <source>tooltip Lichtwirkung im Tonemapping</source>
        <translation>How often the preset's tone-mapping operators act</translation>
    </message>
    <message>
        <source>tooltip Lichtwirkung Tageslicht</source>
        <translation>Daylight: every tone-mapping operator acts once</translation>
    </message>
    <message>
        <source>tooltip Lichtwirkung Dämmerung</source>
        <translation>Dusk: every tone-mapping operator acts twice</translation>
    </message>
    <message>
        <source>tooltip Lichtwirkung Nacht</source>
        <translation>Night: every tone-mapping operator acts three times</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>tooltip TM Detailschutz Slider</source>
        <translation>Protects fine edges from tone mapping</translation>
    </message>
    <message>
        <source>Tooltip Filmtyp ResetButton</source>
        <translation>Use no film type</translation>
    </message>
    <message>
        <source>Tooltip Filmtyp</source>
        <translation>Choose a film type</translation>
    </message>
    <message>
        <source>Tooltip Filmtyp PreButton</source>
        <translation>Apply the film type before the filters</translation>
    </message>
    <message>
        <source>Tooltip Filmtyp PostButton</source>
        <translation>Apply the film type after the filters</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation>weak</translation>
    </message>
    <message>
        <source>stark</source>
        <translation>strong</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>low</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>high</translation>
    </message>
    <message>
        <source>tooltip Filmtype Intensity Slider</source>
        <translation>Strength of the film type</translation>
    </message>
    <message>
        <source>tooltip Filmtype Graining Slider</source>
        <translation>Amount of film grain</translation>
    </message>
    <message>
        <source>tooltip Kratzer &amp; Sensorfehler</source>
        <translation>Remove scratches and sensor spots from the result</translation>
    </message>
    <message>
        <source>Korrekturfenster Öffnen</source>
        <translation>Open correction window</translation>
    </message>
    <message>
        <source>tooltip Korrekturfenster Öffnen</source>
        <translation>Opens the window for painting over scratches and sensor spots</translation>
    </message>
    <message>
        <source>tooltip Stencil an/aus</source>
        <translation>Switch the corrections on or off</translation>
    </message>
    <message>
        <source>Tooltip FilmType Browser Button</source>
        <translation>Compare every film type as a preview picture</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter weiss</source>
        <translation>White filter: neutral black and white</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter rot</source>
        <translation>Red filter: dark sky, light skin tones</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter orange</source>
        <translation>Orange filter: stronger clouds</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter gelb</source>
        <translation>Yellow filter: slightly darker sky</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter grun</source>
        <translation>Green filter: light foliage</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter cyan</source>
        <translation>Cyan filter</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter blau</source>
        <translation>Blue filter: light sky, more haze</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter violett</source>
        <translation>Violet filter</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter Reset</source>
        <translation>Reset the black-and-white conversion</translation>
    </message>
    <message>
        <source>-180°</source>
        <translation>-180°</translation>
    </message>
    <message>
        <source>180°</source>
        <translation>180°</translation>
    </message>
    <message>
        <source>tooltip Greyscale Farbton Slider</source>
        <translation>Hue of the color filter</translation>
    </message>
    <message>
        <source>tooltip Greyscale Intensity Slider</source>
        <translation>Strength of the color filter</translation>
    </message>
    <message>
        <source>Farbtonungen</source>
        <translation>Color tones</translation>
    </message>
    <message>
        <source>tooltip Farbtonungen Groupbox</source>
        <translation>Tones the image in a color and its complement</translation>
    </message>
    <message>
        <source>Tooltip ColorTones Reset</source>
        <translation>Reset the color tone</translation>
    </message>
    <message>
        <source>Tooltip Colortones 1</source>
        <translation>Color tone 1: warm brown</translation>
    </message>
    <message>
        <source>Tooltip Colortones 2</source>
        <translation>Color tone 2: strong blue</translation>
    </message>
    <message>
        <source>Tooltip Colortones 3</source>
        <translation>Color tone 3: green</translation>
    </message>
    <message>
        <source>Tooltip Colortones 4</source>
        <translation>Color tone 4: cyan</translation>
    </message>
    <message>
        <source>Tooltip Colortones 5</source>
        <translation>Color tone 5: turquoise</translation>
    </message>
    <message>
        <source>Tooltip Colortones 6</source>
        <translation>Color tone 6: violet</translation>
    </message>
    <message>
        <source>Tooltip Colortones 7</source>
        <translation>Color tone 7: yellow</translation>
    </message>
    <message>
        <source>Tooltip Colortones 8</source>
        <translation>Color tone 8: red</translation>
    </message>
    <message>
        <source>tooltip ColorTones Deckkraft Slider</source>
        <translation>Strength of the color tone</translation>
    </message>
    <message>
        <source>Sättigung</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>tooltip ColorTones Saturation Slider</source>
        <translation>Saturation of the color tone</translation>
    </message>
    <message>
        <source>tooltip ColorTones Angle Slider</source>
        <translation>Hue of the color tone</translation>
    </message>
    <message>
        <source>organisch</source>
        <translation>organic</translation>
    </message>
    <message>
        <source>blauer Himmel</source>
        <translation>blue sky</translation>
    </message>
    <message>
        <source>Wolken/Nebel</source>
        <translation>clouds/fog</translation>
    </message>
    <message>
        <source>andere</source>
        <translation>other</translation>
    </message>
    <message>
        <source>Himmel</source>
        <translation>sky</translation>
    </message>
    <message>
        <source>Holz/Steine</source>
        <translation>wood/stone</translation>
    </message>
    <message>
        <source>Beton/Wolken</source>
        <translation>concrete/clouds</translation>
    </message>
    <message>
        <source>Sand</source>
        <translation>sand</translation>
    </message>
    <message>
        <source>Wasser/Himmel</source>
        <translation>water/sky</translation>
    </message>
    <message>
        <source>Wolken/Gischt</source>
        <translation>clouds/spray</translation>
    </message>
    <message>
        <source>Blüten</source>
        <translation>blossoms</translation>
    </message>
    <message>
        <source>grünes Laub</source>
        <translation>green foliage</translation>
    </message>
    <message>
        <source>Herbstlaub</source>
        <translation>autumn foliage</translation>
    </message>
    <message>
        <source>Himmel/Wolken</source>
        <translation>sky/clouds</translation>
    </message>
    <message>
        <source>Sand/Steine</source>
        <translation>sand/stone</translation>
    </message>
    <message>
        <source>Schnee/Wolken</source>
        <translation>snow/clouds</translation>
    </message>
    <message>
        <source>hohe Schärfe</source>
        <translation>high sharpness</translation>
    </message>
    <message>
        <source>mittlere Schärfe</source>
        <translation>medium sharpness</translation>
    </message>
    <message>
        <source>geringe Schärfe</source>
        <translation>low sharpness</translation>
    </message>
    <message>
        <source>leer</source>
        <translation>empty</translation>
    </message>
    <message>
        <source>Lichter</source>
        <translation>highlights</translation>
    </message>
    <message>
        <source>Mitteltöne</source>
        <translation>midtones</translation>
    </message>
    <message>
        <source>Schatten</source>
        <translation>shadows</translation>
    </message>
    <message>
        <source>kräftige Farbe</source>
        <translation>strong color</translation>
    </message>
    <message>
        <source>normale Farbe</source>
        <translation>normal color</translation>
    </message>
    <message>
        <source>gringe Farbe</source>
        <translation>weak color</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ keiner</source>
        <translation>No structure detection</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Landschaft</source>
        <translation>Meadow and landscape</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Altstadt</source>
        <translation>Old town</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Strand</source>
        <translation>Beach</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Blumen</source>
        <translation>Flowers</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Wald</source>
        <translation>Forest</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Wüste</source>
        <translation>Desert</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Schneeberge</source>
        <translation>Snowy mountains</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Schärfe</source>
        <translation>By sharpness</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Helligkeit</source>
        <translation>By brightness</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Farbe</source>
        <translation>By color</translation>
    </message>
    <message>
        <source>tooltip Struktur-Assistent</source>
        <translation>Treats the structures of the image by scene with different strengths</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Zero</source>
        <translation>All strengths to 0 %</translation>
    </message>
    <message>
        <source>tooltip Struktur anzeigen</source>
        <translation>Show the structure detection</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Full</source>
        <translation>All strengths to 100 %</translation>
    </message>
    <message>
        <source>0%</source>
        <translation>0%</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100%</translation>
    </message>
    <message>
        <source>tooltip Struktur Slider</source>
        <translation>Strength of this structure class</translation>
    </message>
    <message>
        <source>tooltip Struktur Glättung Slider</source>
        <translation>Smoothing between the structure classes</translation>
    </message>
    <message>
        <source>tooltip Entrauschen Optimal</source>
        <translation>Determine the optimal denoising from the image</translation>
    </message>
    <message>
        <source>schwächer</source>
        <translation>weaker</translation>
    </message>
    <message>
        <source>stärker</source>
        <translation>stronger</translation>
    </message>
    <message>
        <source>tooltip Entrauschen Slider</source>
        <translation>Deviation from the optimal denoising</translation>
    </message>
    <message>
        <source>tooltip Gamma Optimal</source>
        <translation>Determine the optimal tonal value from the image</translation>
    </message>
    <message>
        <source>dunkel</source>
        <translation>dark</translation>
    </message>
    <message>
        <source>hell</source>
        <translation>light</translation>
    </message>
    <message>
        <source>tooltip Gamma Slider</source>
        <translation>Deviation from the optimal tonal value</translation>
    </message>
    <message>
        <source>tooltip Klarheit Optimal</source>
        <translation>Determine the optimal clarity from the image</translation>
    </message>
    <message>
        <source>tooltip Klarheit Slider</source>
        <translation>Deviation from the optimal clarity</translation>
    </message>
    <message>
        <source>tooltip Farbdynamik Optimal</source>
        <translation>Determine the optimal color dynamics from the image</translation>
    </message>
    <message>
        <source>tooltip Farbdynamik Slider</source>
        <translation>Deviation from the optimal color dynamics</translation>
    </message>
    <message>
        <source>tooltip Schärfen Optimal</source>
        <translation>Determine the optimal sharpness from the image</translation>
    </message>
    <message>
        <source>tooltip Schärfen Slider</source>
        <translation>Deviation from the optimal sharpness</translation>
    </message>
    <message>
        <source>Optimierungstyp: natürlich</source>
        <translation>Optimization type: natural</translation>
    </message>
    <message>
        <source>Optimierungstyp: brillant</source>
        <translation>Optimization type: brilliant</translation>
    </message>
    <message>
        <source>Optimierungstyp: fein</source>
        <translation>Optimization type: fine</translation>
    </message>
    <message>
        <source>Optimierungstyp: weich</source>
        <translation>Optimization type: soft</translation>
    </message>
    <message>
        <source>Optimierungstyp: intensiv</source>
        <translation>Optimization type: intense</translation>
    </message>
    <message>
        <source>Optimierungstyp: gedeckte Farben</source>
        <translation>Optimization type: muted colors</translation>
    </message>
    <message>
        <source>Optimierungstyp: High Key</source>
        <translation>Optimization type: high key</translation>
    </message>
    <message>
        <source>Optimierungstyp: Low Key</source>
        <translation>Optimization type: low key</translation>
    </message>
    <message>
        <source>tooltip Optimierungs-Assistent</source>
        <translation>Determines optimal settings from the image</translation>
    </message>
    <message>
        <source>Tooltip OptimizerVarianten Browser Button</source>
        <translation>Compare all optimization types in the browser</translation>
    </message>
    <message>
        <source>Tooltip OptimizeType Combobox</source>
        <translation>Choose the optimization type</translation>
    </message>
    <message>
        <source>Tooltip Optimizer Reset</source>
        <translation>Delete all trends</translation>
    </message>
    <message>
        <source>Alle aktivieren</source>
        <translation>Activate all</translation>
    </message>
    <message>
        <source>tooltip Optimize Alle aktivieren</source>
        <translation>Activate all optimizations</translation>
    </message>
    <message>
        <source>Alle abschalten</source>
        <translation>Switch all off</translation>
    </message>
    <message>
        <source>tooltip Optimize Alles abschalten</source>
        <translation>Switch all optimizations off</translation>
    </message>
    <message>
        <source>tooltip OptimizerOpacity Slider</source>
        <translation>Opacity of the optimization</translation>
    </message>
    <message>
        <source>Alle Trends löschen?</source>
        <translation>Delete all trends?</translation>
    </message>
    <message>
        <source>Sollen alle Trends gelöscht werden?</source>
        <translation>Do you want to delete all trends?</translation>
    </message>
    <message>
        <source>Optimierungen einschalten?</source>
        <translation>Switch optimizations on?</translation>
    </message>
    <message>
        <source>Für einen guten Vergleich der Voreinstellungen des Optimierungs-Assistenten sollten die Tonwert- sowie die Klarheitsoptimierung aktiv sein. Wollen Sie diese Optimierungen aktivieren?</source>
        <translation>For a good comparison of the optimization types, the tonal value and clarity optimizations should be active. Do you want to activate them?</translation>
    </message>
    <message>
        <source>tooltip Web-Animationen</source>
        <translation>Saves the result as a web animation</translation>
    </message>
    <message>
        <source>Titel:</source>
        <translation>Title:</translation>
    </message>
    <message>
        <source>Tooltip WebAnim Title</source>
        <translation>Title of the web animation</translation>
    </message>
    <message>
        <source>Autor:</source>
        <translation>Author:</translation>
    </message>
    <message>
        <source>Tooltip WebAnim Autor</source>
        <translation>Author of the web animation</translation>
    </message>
    <message>
        <source>Jpg-Qualität</source>
        <translation>JPEG quality</translation>
    </message>
    <message>
        <source>tooltip Jpg-Qualität</source>
        <translation>JPEG quality of the frames</translation>
    </message>
    <message>
        <source>Web-Animation speichern</source>
        <translation>Save web animation</translation>
    </message>
    <message>
        <source>tooltip Web-Animation speichern</source>
        <translation>Save a web animation of the result</translation>
    </message>
    <message>
        <source>Alle Geometrien löschen</source>
        <translation>Delete all geometries</translation>
    </message>
    <message>
        <source>Alle Operatoren entfernen</source>
        <translation>Remove all operators</translation>
    </message>
    <message>
        <source>Geometrien einfügen</source>
        <translation>Paste geometries</translation>
    </message>
    <message>
        <source>Operator entfernen</source>
        <translation>Remove operator</translation>
    </message>
    <message>
        <source>Tooltip GeometryButton Select</source>
        <translation>Edit the geometries of this effect</translation>
    </message>
    <message>
        <source>Tooltip GeometryButtonCopy Select</source>
        <translation>Copy the geometries of this effect</translation>
    </message>
    <message>
        <source>Tooltip GeometryButtonPaste Select</source>
        <translation>Paste the copied geometries into this effect</translation>
    </message>
    <message>
        <source>Tooltip GeometryButtonClear Select</source>
        <translation>Delete all geometries of this effect</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>HDRPresetGroupBox</name>
    <message>
        <source>Kopie</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Soll die Voreinstellung "%1" wirklich gelöscht werden?</source>
        <translation>Really delete the preset "%1"?</translation>
    </message>
    <message>
        <source>Soll die Voreinstellung "%1" wirklich zurückgesetzt werden?</source>
        <translation>Really reset the preset "%1"?</translation>
    </message>
    <message>
        <source>Vergeben sie einen Namen:</source>
        <translation>Enter a name:</translation>
    </message>
    <message>
        <source>Vergeben sie einen neuen Namen:</source>
        <translation>Enter a new name:</translation>
    </message>
    <message>
        <source>Voreinstellung kopieren</source>
        <translation>Copy preset</translation>
    </message>
    <message>
        <source>Voreinstellung löschen</source>
        <translation>Delete preset</translation>
    </message>
    <message>
        <source>Voreinstellung umbenennen</source>
        <translation>Rename preset</translation>
    </message>
    <message>
        <source>Voreinstellung zurücksetzen</source>
        <translation>Reset preset</translation>
    </message>
    <message>
        <source>Favourit</source>
        <translation>Favorite</translation>
    </message>
    <message>
        <source>Duplizieren</source>
        <translation>Duplicate</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Einstellungen speichern</source>
        <translation>Save settings</translation>
    </message>
    <message>
        <source>Umbenennen</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>HDRPresetsDockWidget</name>
    <message>
        <source>Geänderte Voreinstellungen konnten nicht ins Projekt kopiert werden:</source>
        <translation>Changed presets could not be copied into the project:</translation>
    </message>
    <message>
        <source>HDRPresetsDockWidget Info Standard</source>
        <translation>Presets: a click on a preview applies the preset.</translation>
    </message>
    <message>
        <source>HDRPresetsDockWidget PresetImportExport</source>
        <translation>Import and export presets</translation>
    </message>
    <message>
        <source>Preset Export</source>
        <translation>Export presets</translation>
    </message>
    <message>
        <source>Preset Import</source>
        <translation>Import presets</translation>
    </message>
    <message>
        <source>SearchTag Benutzer</source>
        <translation>User</translation>
    </message>
    <message>
        <source>SearchTag leer</source>
        <translation>(no search tag)</translation>
    </message>
    <message>
        <source>Tooltip PP Preset SearchTag Combobox</source>
        <translation>Filter presets by category</translation>
    </message>
    <message>
        <source>Tooltip PP Preset Suchfilter</source>
        <translation>Search presets by name</translation>
    </message>
    <message>
        <source>Tooltip Preset Export</source>
        <translation>Export presets to a file</translation>
    </message>
    <message>
        <source>Tooltip Preset Import</source>
        <translation>Import presets from a file</translation>
    </message>
    <message>
        <source>Tooltip Shop</source>
        <translation>To the shop</translation>
    </message>
    <message>
        <source>tooltip Preset Groupbox</source>
        <translation>Preset: a click applies it</translation>
    </message>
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
    <message>
        <source>Voreinstellung kopieren</source>
        <translation>Duplicate preset</translation>
    </message>
    <message>
        <source>Die Voreinstellung konnte nicht gespeichert werden:</source>
        <translation>The preset could not be saved:</translation>
    </message>
    <message>
        <source>Voreinstellung löschen</source>
        <translation>Delete preset</translation>
    </message>
    <message>
        <source>Die Datei der Voreinstellung konnte nicht gelöscht werden:</source>
        <translation>The preset's file could not be deleted:</translation>
    </message>
    <message>
        <source>Presets importieren</source>
        <translation>Import presets</translation>
    </message>
    <message>
        <source>Importierte Presets:</source>
        <translation>Imported presets:</translation>
    </message>
    <message>
        <source>Bereits vorhandene Presets:</source>
        <translation>Presets already present:</translation>
    </message>
    <message>
        <source>Inkompatible Presets:</source>
        <translation>Incompatible presets:</translation>
    </message>
    <message>
        <source>Fehlerhafte Presets:</source>
        <translation>Faulty presets:</translation>
    </message>
    <message>
        <source>Zu Addons gehörende Presets:</source>
        <translation>Presets belonging to add-ons:</translation>
    </message>
    <message>
        <source>Preset Import Messagetitle</source>
        <translation>Presets imported</translation>
    </message>
    <message>
        <source>MyPreset</source>
        <translation>MyPreset</translation>
    </message>
    <message>
        <source>Preset exportieren</source>
        <translation>Export preset</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Vorschaumodus?</source>
        <translation>Preview mode?</translation>
    </message>
    <message>
        <source>Soll die Gallerie in der Vorschaugröße erzeugt werden?</source>
        <translation>Create the gallery at preview size?</translation>
    </message>
    <message>
        <source>Speicherpfad auswählen</source>
        <translation>Choose where to save</translation>
    </message>
    <message>
        <source>Originalbild</source>
        <translation>Original image</translation>
    </message>
    <message>
        <source>Berechnung abbrechen?</source>
        <translation>Cancel the calculation?</translation>
    </message>
    <message>
        <source>Soll die Berechnung der Galerie wirklich abgebrochen werden?</source>
        <translation>Do you really want to cancel creating the gallery?</translation>
    </message>
    <message>
        <source>Leere Auswahl</source>
        <translation>Empty selection</translation>
    </message>
    <message>
        <source>Aktuell sind keine Voreinstellungen ausgewählt</source>
        <translation>No presets are currently selected</translation>
    </message>
    <message>
        <source>Viele Bilder zur Berechnung</source>
        <translation>Many images to calculate</translation>
    </message>
    <message>
        <source>Aktuell sind sehr viele Voreinstellungen für den Browser aktiv. Wollen Sie diese wirklich berechnen lassen?</source>
        <translation>Very many presets are currently active for the browser. Do you really want to calculate them all?</translation>
    </message>
    <message>
        <source>Gallery</source>
        <translation>Gallery</translation>
    </message>
    <message>
        <source>Kamera</source>
        <translation>Camera</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>created with</source>
        <translation>created with</translation>
    </message>
    <message>
        <source>Critical error</source>
        <translation>Critical error</translation>
    </message>
    <message>
        <source>No post-processing presets found! Please reinstall...</source>
        <translation>No post-processing presets found! Please reinstall...</translation>
    </message>
</context>
<context>
    <name>HDRRAWDevelopmentWindow</name>
    <message>
        <source>Ausrichtung</source>
        <translation>Alignment</translation>
    </message>
    <message>
        <source>Bewegung/ Scherung/ Drehung korrigieren</source>
        <translation>Correct movement/ shear/ rotation</translation>
    </message>
    <message>
        <source>Fenster immer anzeigen</source>
        <translation>Always show window</translation>
    </message>
    <message>
        <source>Geisterbildkorrektur</source>
        <translation>Ghost correction</translation>
    </message>
    <message>
        <source>Mikrodetails korrigieren</source>
        <translation>Correct micro details</translation>
    </message>
    <message>
        <source>Optimierung der Belichtung</source>
        <translation>Exposure optimization</translation>
    </message>
    <message>
        <source>RAW-Entwicklung noctaro...</source>
        <translation>RAW development noctaro...</translation>
    </message>
    <message>
        <source>Schärfe</source>
        <translation>Sharpness</translation>
    </message>
    <message>
        <source>Verschiebung korrigieren</source>
        <translation>Correct displacement</translation>
    </message>
    <message>
        <source>scharf</source>
        <translation>sharp</translation>
    </message>
    <message>
        <source>weich</source>
        <translation>soft</translation>
    </message>
    <message>
        <source>Qualität schnell</source>
        <translation>Quality fast</translation>
    </message>
    <message>
        <source>Qualität normal</source>
        <translation>Quality normal</translation>
    </message>
    <message>
        <source>Qualität hoch</source>
        <translation>Quality high</translation>
    </message>
    <message>
        <source>Qualität ultra</source>
        <translation>Quality ultra</translation>
    </message>
    <message>
        <source>automatischer Beschnitt ausgerichteter Bilder</source>
        <translation>automatic crop of aligned images</translation>
    </message>
    <message>
        <source>Interpolation keine</source>
        <translation>Interpolation none</translation>
    </message>
    <message>
        <source>Interpolation linear</source>
        <translation>Interpolation linear</translation>
    </message>
    <message>
        <source>Interpolation quadratisch</source>
        <translation>Interpolation quadratic</translation>
    </message>
    <message>
        <source>Interpolation kubisch</source>
        <translation>Interpolation cubic</translation>
    </message>
    <message>
        <source>Interpolation S-Kurve</source>
        <translation>Interpolation S-curve</translation>
    </message>
    <message>
        <source>Interpolation S-Kurve quadratisch</source>
        <translation>Interpolation S-curve quadratic</translation>
    </message>
    <message>
        <source>Interpolation S-Kurve kubisch</source>
        <translation>Interpolation S-curve cubic</translation>
    </message>
    <message>
        <source>Kamerarotation korrigieren</source>
        <translation>Correct camera rotation</translation>
    </message>
    <message>
        <source>Kamerazoom korrigieren</source>
        <translation>Correct camera zoom</translation>
    </message>
    <message>
        <source>Genauigkeit</source>
        <translation>Accuracy</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>low</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>high</translation>
    </message>
    <message>
        <source>Suchradius</source>
        <translation>Search radius</translation>
    </message>
    <message>
        <source>genetischen Algorithmus verwenden</source>
        <translation>use genetic algorithm</translation>
    </message>
    <message>
        <source>Belichtung optimieren</source>
        <translation>Optimize exposure</translation>
    </message>
    <message>
        <source>use local MTB</source>
        <translation>use local MTB</translation>
    </message>
    <message>
        <source>Landschaft/Himmel</source>
        <translation>Landscape/sky</translation>
    </message>
    <message>
        <source>Straßen/Gebäude</source>
        <translation>Streets/buildings</translation>
    </message>
    <message>
        <source>Menschen/Tiere</source>
        <translation>People/animals</translation>
    </message>
    <message>
        <source>Sportwagen/Feuer</source>
        <translation>Sports cars/fire</translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation>Intensity</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation>weak</translation>
    </message>
    <message>
        <source>stark</source>
        <translation>strong</translation>
    </message>
    <message>
        <source>panorama checkbox</source>
        <translation>Panorama</translation>
    </message>
    <message>
        <source>RAW-Entwicklung noctaro</source>
        <translation>Image preparation noctaro</translation>
    </message>
    <message>
        <source>ImageType</source>
        <translation>Scene type</translation>
    </message>
    <message>
        <source>Tooltip Groupbox ImageType</source>
        <translation>Choose the scene type of the photo.</translation>
    </message>
    <message>
        <source>Tooltip ImageType Landschaft</source>
        <translation>Landscape</translation>
    </message>
    <message>
        <source>Tooltip ImageType Architektur</source>
        <translation>Architecture</translation>
    </message>
    <message>
        <source>Tooltip ImageType Nachtaufnahme</source>
        <translation>Night shot</translation>
    </message>
    <message>
        <source>Tooltip ImageType Portrait</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>Tooltip ImageType alteGewölbe</source>
        <translation>Old vaults</translation>
    </message>
    <message>
        <source>Tooltip ImageType Innenaufnahmen</source>
        <translation>Interiors</translation>
    </message>
    <message>
        <source>Tooltip ImageType Botanik</source>
        <translation>Botany</translation>
    </message>
    <message>
        <source>Tooltip ImageType Gewaesser</source>
        <translation>Water</translation>
    </message>
    <message>
        <source>Tooltip ImageType Makroaufnahme</source>
        <translation>Macro shot</translation>
    </message>
    <message>
        <source>Skalierung</source>
        <translation>Scaling</translation>
    </message>
    <message>
        <source>RAW Skalierung Groupbox</source>
        <translation>Scales every loaded image.</translation>
    </message>
    <message>
        <source>RAW Skalierung Spinbox</source>
        <translation>Share of the pixel count in percent.</translation>
    </message>
    <message>
        <source>RAW Skalierung Methode</source>
        <translation>Scaling method.</translation>
    </message>
    <message>
        <source>1st order BSpline</source>
        <translation>1st order B-spline</translation>
    </message>
    <message>
        <source>bilinear</source>
        <translation>bilinear</translation>
    </message>
    <message>
        <source>cubic bspline</source>
        <translation>cubic B-spline</translation>
    </message>
    <message>
        <source>cubic</source>
        <translation>cubic</translation>
    </message>
    <message>
        <source>O-Spline</source>
        <translation>O-spline</translation>
    </message>
    <message>
        <source>sinc filter</source>
        <translation>sinc filter</translation>
    </message>
    <message>
        <source>Farbraum</source>
        <translation>Colour space</translation>
    </message>
    <message>
        <source>RAW Farbraum Groupbox</source>
        <translation>Converts every loaded image from the chosen colour space into sRGB.</translation>
    </message>
    <message>
        <source>RAW Farbraum</source>
        <translation>Colour space of the photos.</translation>
    </message>
    <message>
        <source>Colorspace sRGB</source>
        <translation>sRGB</translation>
    </message>
    <message>
        <source>Colorspace Adobe RGB</source>
        <translation>Adobe RGB</translation>
    </message>
    <message>
        <source>Colorspace ProPhoto RGB</source>
        <translation>ProPhoto RGB</translation>
    </message>
    <message>
        <source>Colorspace Apple RGB</source>
        <translation>Apple RGB</translation>
    </message>
    <message>
        <source>Colorspace Best RGB</source>
        <translation>Best RGB</translation>
    </message>
    <message>
        <source>Colorspace Wide Gamut RGB</source>
        <translation>Wide Gamut RGB</translation>
    </message>
    <message>
        <source>Colorspace Colormatch RGB</source>
        <translation>ColorMatch RGB</translation>
    </message>
    <message>
        <source>Colorspace NTSC RGB</source>
        <translation>NTSC RGB</translation>
    </message>
    <message>
        <source>Colorspace PAL/SECAM RGB</source>
        <translation>PAL/SECAM RGB</translation>
    </message>
    <message>
        <source>Colorspace Beta RGB</source>
        <translation>Beta RGB</translation>
    </message>
    <message>
        <source>Colorspace Bruce RGB</source>
        <translation>Bruce RGB</translation>
    </message>
    <message>
        <source>Colorspace CIE RGB</source>
        <translation>CIE RGB</translation>
    </message>
    <message>
        <source>Colorspace Don RGB 4</source>
        <translation>Don RGB 4</translation>
    </message>
    <message>
        <source>Colorspace ECI RGB</source>
        <translation>ECI RGB</translation>
    </message>
    <message>
        <source>Colorspace Ekta Space PS5</source>
        <translation>Ekta Space PS5</translation>
    </message>
    <message>
        <source>Colorspace SMPTE-C RGB</source>
        <translation>SMPTE-C RGB</translation>
    </message>
    <message>
        <source>Weißabgleich</source>
        <translation>White balance</translation>
    </message>
    <message>
        <source>RAW WhiteBalance Groupbox</source>
        <translation>Balances the colour temperature of every loaded image.</translation>
    </message>
    <message>
        <source>RAW WhiteBalance Listbox</source>
        <translation>Light source of the photo.</translation>
    </message>
    <message>
        <source>automatisch</source>
        <translation>automatic</translation>
    </message>
    <message>
        <source>Kerzenschein</source>
        <translation>Candlelight</translation>
    </message>
    <message>
        <source>Glühbirne 60 Watt</source>
        <translation>60 watt bulb</translation>
    </message>
    <message>
        <source>Glühbirne 100 Watt</source>
        <translation>100 watt bulb</translation>
    </message>
    <message>
        <source>Glühbirne 200 Watt</source>
        <translation>200 watt bulb</translation>
    </message>
    <message>
        <source>Halogenlampe</source>
        <translation>Halogen lamp</translation>
    </message>
    <message>
        <source>Leuchtstofflampe</source>
        <translation>Fluorescent lamp</translation>
    </message>
    <message>
        <source>Morgen-/Abendsonne</source>
        <translation>Morning/evening sun</translation>
    </message>
    <message>
        <source>Vor-/Nachmittagssonne</source>
        <translation>Forenoon/afternoon sun</translation>
    </message>
    <message>
        <source>Mittagssonne</source>
        <translation>Midday sun</translation>
    </message>
    <message>
        <source>bedeckter Himmel</source>
        <translation>Overcast sky</translation>
    </message>
    <message>
        <source>Nebel</source>
        <translation>Fog</translation>
    </message>
    <message>
        <source>Blauer Himmel (Schatten)</source>
        <translation>Blue sky (shade)</translation>
    </message>
    <message>
        <source>nördliches Himmelslicht</source>
        <translation>Northern skylight</translation>
    </message>
    <message>
        <source>Farbtemperatur</source>
        <translation>Colour temperature</translation>
    </message>
    <message>
        <source>RAW WhiteBalance Temperatur Slider</source>
        <translation>Colour temperature in kelvin; a click on the colour bar chooses it as well.</translation>
    </message>
    <message>
        <source>RAW-Optionen</source>
        <translation>RAW options</translation>
    </message>
    <message>
        <source>RAW Optionen Groupbox</source>
        <translation>Options for camera RAW files.</translation>
    </message>
    <message>
        <source>automatische Optimieren</source>
        <translation>automatic optimisation</translation>
    </message>
    <message>
        <source>tooltip RAW auto-Optimize </source>
        <translation>Optimises RAW photos automatically.</translation>
    </message>
    <message>
        <source>automatische Drehung</source>
        <translation>automatic rotation</translation>
    </message>
    <message>
        <source>RAW Exif Orientation Automatic Rotate</source>
        <translation>Turns every image by the orientation in its EXIF data.</translation>
    </message>
    <message>
        <source>Entrauschen</source>
        <translation>Denoise</translation>
    </message>
    <message>
        <source>RAW DeNoise Groupbox</source>
        <translation>Denoises every loaded image.</translation>
    </message>
    <message>
        <source>Tooltip DeNoise Quality normal</source>
        <translation>Denoise in normal quality.</translation>
    </message>
    <message>
        <source>Tooltip DeNoise Quality hoch</source>
        <translation>Denoise in high quality.</translation>
    </message>
    <message>
        <source>Tooltip DeNoise Quality ultra</source>
        <translation>Denoise in the highest quality.</translation>
    </message>
    <message>
        <source>RAW DeNoise Slider Schärfe</source>
        <translation>Strength of the denoising.</translation>
    </message>
    <message>
        <source>dunkle Bilder stärker entrauschen</source>
        <translation>denoise dark images more strongly</translation>
    </message>
    <message>
        <source>RAW DeNoise dunklere Bilder</source>
        <translation>Dark images are denoised more strongly.</translation>
    </message>
    <message>
        <source>Hotpixel korrigieren</source>
        <translation>correct hot pixels</translation>
    </message>
    <message>
        <source>RAW DeNoise HotPixel</source>
        <translation>Removes hot pixels.</translation>
    </message>
    <message>
        <source>RAW Optimize Groupbox</source>
        <translation>Optimises the exposures of the series.</translation>
    </message>
    <message>
        <source>RAW Optimize Belichtung optimieren</source>
        <translation>Adjusts the exposures of the series.</translation>
    </message>
    <message>
        <source>dunkle Bereiche farblich optimieren</source>
        <translation>optimise the colours of dark areas</translation>
    </message>
    <message>
        <source>RAW Optimize Darkgrey</source>
        <translation>Optimises the colours of dark areas.</translation>
    </message>
    <message>
        <source>Details in Lichtern extrahieren</source>
        <translation>extract details in the highlights</translation>
    </message>
    <message>
        <source>RAW Optimize Lights</source>
        <translation>Brings out details in the highlights.</translation>
    </message>
    <message>
        <source>original Sensordaten verwenden (RAW)</source>
        <translation>use the original sensor data (RAW)</translation>
    </message>
    <message>
        <source>RAW Optimize SensorData</source>
        <translation>Uses the unprocessed sensor data.</translation>
    </message>
    <message>
        <source>RAW Alignment Groupbox</source>
        <translation>Aligns the images of the series with each other.</translation>
    </message>
    <message>
        <source>Tooltip Align Quality low</source>
        <translation>Fast alignment.</translation>
    </message>
    <message>
        <source>Tooltip Align Quality normal</source>
        <translation>Alignment in normal quality.</translation>
    </message>
    <message>
        <source>Tooltip Align Quality high</source>
        <translation>Alignment in high quality.</translation>
    </message>
    <message>
        <source>Tooltip Align Quality Ultra</source>
        <translation>Alignment in the highest quality.</translation>
    </message>
    <message>
        <source>RAW automatischer Beschnitt</source>
        <translation>Crops aligned images to their common area.</translation>
    </message>
    <message>
        <source>RAW tooltip Ausrichtungsartefakte reduzieren</source>
        <translation>Interpolation that reduces alignment artefacts.</translation>
    </message>
    <message>
        <source>RAW Align Verschiebung</source>
        <translation>Corrects the displacement.</translation>
    </message>
    <message>
        <source>RAW Align Rotate</source>
        <translation>Corrects the camera rotation.</translation>
    </message>
    <message>
        <source>RAW Align Zoom</source>
        <translation>Corrects the camera zoom.</translation>
    </message>
    <message>
        <source>RAW Align Ghosting/Details</source>
        <translation>Corrects movement, shear and turning.</translation>
    </message>
    <message>
        <source>RAW Align Mikrodetails</source>
        <translation>Corrects micro-details.</translation>
    </message>
    <message>
        <source>RAW Align Genauigkeit Slider</source>
        <translation>Accuracy of the alignment.</translation>
    </message>
    <message>
        <source>RAW Align Suchradius Slider</source>
        <translation>Search radius of the alignment.</translation>
    </message>
    <message>
        <source>RAW genetischer Algorithmus</source>
        <translation>Searches the alignment with a genetic algorithm.</translation>
    </message>
    <message>
        <source>RAW DeGhost Groupbox</source>
        <translation>Corrects ghosts of moving subjects.</translation>
    </message>
    <message>
        <source>tooltip use local MTB</source>
        <translation>Compares the exposures locally.</translation>
    </message>
    <message>
        <source>LocalMTB Method</source>
        <translation>Method of the local de-ghosting.</translation>
    </message>
    <message>
        <source>RAW DeGhost Slider Intensität</source>
        <translation>Intensity of the de-ghosting.</translation>
    </message>
    <message>
        <source>RAW DeGhost Slider Schärfe</source>
        <translation>Sharpness of the de-ghosting.</translation>
    </message>
    <message>
        <source>tooltip panorama checkbox</source>
        <translation>De-ghosting for panoramas.</translation>
    </message>
    <message>
        <source>RAW auf Standardwerte zurücksetzen</source>
        <translation>Resets every option to its default.</translation>
    </message>
    <message>
        <source>Tooltip Fenster immer anzeigen</source>
        <translation>Shows this window before every load.</translation>
    </message>
    <message>
        <source>RAW Bestätigen</source>
        <translation>Confirm and continue.</translation>
    </message>
    <message>
        <source>RAW Hilfe</source>
        <translation>&lt;h3&gt;Image preparation&lt;/h3&gt;&lt;p&gt;Colour space, white balance and automatic rotation apply to every image that is loaded.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>RAW Versionshinweis</source>
        <translation>&lt;p&gt;This edition offers the colour space, the white balance and the RAW options.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>HDRRawformatWindow</name>
    <message>
        <source>Rawformat Window</source>
        <translation>RAW formats</translation>
    </message>
    <message>
        <source>Rawformat Window Title</source>
        <translation>Supported RAW formats</translation>
    </message>
    <message>
        <source>Rawformat Title</source>
        <translation>Supported cameras</translation>
    </message>
    <message>
        <source>Hersteller:</source>
        <translation>Maker:</translation>
    </message>
    <message>
        <source>Tooltip Hersteller wählen</source>
        <translation>Shows only the cameras of the chosen maker.</translation>
    </message>
    <message>
        <source>alle Hersteller</source>
        <translation>all makers</translation>
    </message>
    <message>
        <source>im Browser öffnen</source>
        <translation>open in browser</translation>
    </message>
    <message>
        <source>Tooltip Rawformat im Browser öffnen</source>
        <translation>Saves the list shown as an HTML page and opens it in the browser.</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Rawformat Window verlassen</source>
        <translation>Closes the list of supported cameras.</translation>
    </message>
    <message>
        <source>Suchfilter</source>
        <translation>Search filter</translation>
    </message>
</context>
<context>
    <name>HDRShortcutWindow</name>
    <message>
        <source>Shortcut Window</source>
        <translation>Keyboard shortcuts</translation>
    </message>
    <message>
        <source>Shortcut Window Title</source>
        <translation>Keyboard shortcuts</translation>
    </message>
    <message>
        <source>im Browser öffnen</source>
        <translation>Open in browser</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Tooltip im Browser öffnen</source>
        <translation>Opens the list of keyboard shortcuts in the browser.</translation>
    </message>
    <message>
        <source>Shortcut Window verlassen</source>
        <translation>Closes the list of keyboard shortcuts.</translation>
    </message>
    <message>
        <source>Shortcut Title</source>
        <translation>Keyboard shortcuts</translation>
    </message>
    <message>
        <source>Category [Menu]</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Category [Other]</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Category [GeometryPainter]</source>
        <translation>Geometry masks</translation>
    </message>
    <message>
        <source>Category [CropWindow]</source>
        <translation>Crop</translation>
    </message>
    <message>
        <source>KEY_PgU</source>
        <translation>Page Up</translation>
    </message>
    <message>
        <source>KEY_PgD</source>
        <translation>Page Down</translation>
    </message>
    <message>
        <source>KEY_Up</source>
        <translation>Up</translation>
    </message>
    <message>
        <source>KEY_Down</source>
        <translation>Down</translation>
    </message>
    <message>
        <source>KEY_Left</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>KEY_Right</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>KEY_Shift</source>
        <translation>Shift</translation>
    </message>
    <message>
        <source>KEY_Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>KEY_Ctrl</source>
        <translation>Ctrl</translation>
    </message>
    <message>
        <source>KEY_Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>KEY_Space</source>
        <translation>Space</translation>
    </message>
    <message>
        <source>KEY_Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>KEY_Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>KEY_End</source>
        <translation>End</translation>
    </message>
    <message>
        <source>[Menu]newprojectact</source>
        <translation>New project</translation>
    </message>
    <message>
        <source>[Menu]openProjectAct</source>
        <translation>Open project</translation>
    </message>
    <message>
        <source>[Menu]saveProjectAct</source>
        <translation>Save project</translation>
    </message>
    <message>
        <source>[Menu]saveProjectAsAct</source>
        <translation>Save project as</translation>
    </message>
    <message>
        <source>[Menu]loadImageAct</source>
        <translation>Load image</translation>
    </message>
    <message>
        <source>[Menu]loadExposureLatitudeAct</source>
        <translation>Load exposure series</translation>
    </message>
    <message>
        <source>[Menu]saveResultImageAct</source>
        <translation>Save result image</translation>
    </message>
    <message>
        <source>[Menu]sendResultImageToAct</source>
        <translation>Send result image to</translation>
    </message>
    <message>
        <source>[Menu]exportExposureSeriesAct</source>
        <translation>Export exposure series</translation>
    </message>
    <message>
        <source>[Menu]setUndoAct</source>
        <translation>Set undo point</translation>
    </message>
    <message>
        <source>[Menu]getUndoAct</source>
        <translation>Take back undo point</translation>
    </message>
    <message>
        <source>[Menu]timelineWindowAct</source>
        <translation>Timeline</translation>
    </message>
    <message>
        <source>[Menu]exitAct</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>[Menu]postProcessingAct</source>
        <translation>Post-processing</translation>
    </message>
    <message>
        <source>[Menu]rawDevelopmentAct</source>
        <translation>RAW development</translation>
    </message>
    <message>
        <source>[Menu]restoreDefaultWindowStateAct</source>
        <translation>Reset windows</translation>
    </message>
    <message>
        <source>[Menu]propertiesAct</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>[Menu]homepageAct</source>
        <translation>Home page</translation>
    </message>
    <message>
        <source>[Menu]helpAct</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>[Menu]aboutAct</source>
        <translation>About</translation>
    </message>
    <message>
        <source>[Menu]showExifAct</source>
        <translation>EXIF information</translation>
    </message>
    <message>
        <source>[Menu]showHistogramMenuAct</source>
        <translation>Histogram</translation>
    </message>
    <message>
        <source>[Menu]showFullscreenAct</source>
        <translation>Full screen</translation>
    </message>
    <message>
        <source>[Menu]frameColorAct</source>
        <translation>Frame colour</translation>
    </message>
    <message>
        <source>[Other]zoomIn</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>[Other]zoomOut</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>[Other]zoomActualSize</source>
        <translation>Actual size</translation>
    </message>
    <message>
        <source>[Other]magnifierLock</source>
        <translation>Lock magnifier</translation>
    </message>
    <message>
        <source>[GeometryPainter]moveLeft</source>
        <translation>Move left</translation>
    </message>
    <message>
        <source>[GeometryPainter]moveRight</source>
        <translation>Move right</translation>
    </message>
    <message>
        <source>[GeometryPainter]moveUp</source>
        <translation>Move up</translation>
    </message>
    <message>
        <source>[GeometryPainter]moveDown</source>
        <translation>Move down</translation>
    </message>
    <message>
        <source>[GeometryPainter]selectPrevious</source>
        <translation>Select previous shape</translation>
    </message>
    <message>
        <source>[GeometryPainter]selectNext</source>
        <translation>Select next shape</translation>
    </message>
    <message>
        <source>[GeometryPainter]deleteSelected</source>
        <translation>Delete selected shape</translation>
    </message>
    <message>
        <source>[GeometryPainter]displayNone</source>
        <translation>Show no shape</translation>
    </message>
    <message>
        <source>[GeometryPainter]displaySelected</source>
        <translation>Show selected shape</translation>
    </message>
    <message>
        <source>[GeometryPainter]displayAll</source>
        <translation>Show all shapes</translation>
    </message>
    <message>
        <source>[CropWindow]moveLeft</source>
        <translation>Move left</translation>
    </message>
    <message>
        <source>[CropWindow]moveRight</source>
        <translation>Move right</translation>
    </message>
    <message>
        <source>[CropWindow]moveUp</source>
        <translation>Move up</translation>
    </message>
    <message>
        <source>[CropWindow]moveDown</source>
        <translation>Move down</translation>
    </message>
</context>
<context>
    <name>HDRSlider</name>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
</context>
<context>
    <name>HDRStatisticWindow</name>
    <message>
        <source>Statistik</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>Statistic Window Title</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>Statistic Exit</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>tooltip StatistikWindow verlassen</source>
        <translation>Closes the statistics window.</translation>
    </message>
</context>
<context>
    <name>HDRStyleSelectWindow</name>
    <message>
        <source>Styles...</source>
        <translation>Color schemes...</translation>
    </message>
    <message>
        <source>Interface Stil anpassen</source>
        <translation>Customise interface style</translation>
    </message>
    <message>
        <source>Stil anpassen</source>
        <translation>Customise style</translation>
    </message>
    <message>
        <source>Tooltip ColorSelectLabel</source>
        <translation>Click or drag here to choose the base colour of the interface.</translation>
    </message>
    <message>
        <source>Tooltip ColorLabel</source>
        <translation>The chosen base colour.</translation>
    </message>
    <message>
        <source>helles Design</source>
        <translation>bright design</translation>
    </message>
    <message>
        <source>Tooltip helles Design</source>
        <translation>Offers bright base colours in the colour field.</translation>
    </message>
    <message>
        <source>rundes Design</source>
        <translation>round design</translation>
    </message>
    <message>
        <source>Tooltip rundes Design</source>
        <translation>Draws frames and buttons with round corners.</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>tooltip Übernehmen</source>
        <translation>Applies the chosen colour and corner shape as the free style.</translation>
    </message>
    <message>
        <source>Verwerfen</source>
        <translation>Discard</translation>
    </message>
    <message>
        <source>tooltip Verwerfen</source>
        <translation>Closes the window without changing anything.</translation>
    </message>
</context>
<context>
    <name>IExposure</name>
    <message>
        <source>Datei konnte nicht geladen werden.</source>
        <translation>File could not be loaded.</translation>
    </message>
    <message>
        <source>Die Bilddatei konnte nicht neu geladen werden</source>
        <translation>The image file could not be reloaded</translation>
    </message>
    <message>
        <source>Die neu geladene Bilddatei hat nicht die passene Auflösung</source>
        <translation>The reloaded image file does not have the matching resolution</translation>
    </message>
    <message>
        <source>Es steht nicht genug Arbeitsspeicher zur Verfügung.</source>
        <translation>There is not enough memory available.</translation>
    </message>
    <message>
        <source>Es steht nicht genügend Arbeitsspeicher zur Verfügung.</source>
        <translation>There is not enough memory available.</translation>
    </message>
    <message>
        <source>Kritischer Fehler</source>
        <translation>Critical error</translation>
    </message>
    <message>
        <source>Entrauschen wird berechnet</source>
        <translation>Computing noise reduction</translation>
    </message>
    <message>
        <source>Hotpixel werden entfernt</source>
        <translation>Removing hot pixels</translation>
    </message>
    <message>
        <source>Weißabgleich wird berechnet</source>
        <translation>Computing white balance</translation>
    </message>
    <message>
        <source>dunkle Bereiche werden optimiert</source>
        <translation>Optimizing dark areas</translation>
    </message>
</context>
<context>
    <name>PPOperators.xml</name>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>0m</source>
        <translation>0m</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>10</source>
        <translation>10</translation>
    </message>
    <message>
        <source>1:1</source>
        <translation>1:1</translation>
    </message>
    <message>
        <source>20</source>
        <translation>20</translation>
    </message>
    <message>
        <source>200</source>
        <translation>200</translation>
    </message>
    <message>
        <source>50% grau</source>
        <translation>50% gray</translation>
    </message>
    <message>
        <source>50m</source>
        <translation>50m</translation>
    </message>
    <message>
        <source>Abstufungen</source>
        <translation>Gradations</translation>
    </message>
    <message>
        <source>AddReflector</source>
        <translation>AddReflector</translation>
    </message>
    <message>
        <source>AdjustHSL</source>
        <translation>AdjustHSL</translation>
    </message>
    <message>
        <source>Airbag</source>
        <translation>Airbag</translation>
    </message>
    <message>
        <source>AnalogGrain</source>
        <translation>AnalogGrain</translation>
    </message>
    <message>
        <source>Anzahl</source>
        <translation>Count</translation>
    </message>
    <message>
        <source>Artefakte reduzieren</source>
        <translation>Reduce artifacts</translation>
    </message>
    <message>
        <source>ArtworkEnhance</source>
        <translation>ArtworkEnhance</translation>
    </message>
    <message>
        <source>Aura</source>
        <translation>Aura</translation>
    </message>
    <message>
        <source>Ausschnitte</source>
        <translation>Sections</translation>
    </message>
    <message>
        <source>AutoRGBTransform</source>
        <translation>AutoRGBTransform</translation>
    </message>
    <message>
        <source>BWcorrection</source>
        <translation>BWcorrection</translation>
    </message>
    <message>
        <source>Barock Gemälde</source>
        <translation>Baroque painting</translation>
    </message>
    <message>
        <source>Belichtung</source>
        <translation>Exposure</translation>
    </message>
    <message>
        <source>Belichtungsfehler</source>
        <translation>Exposure error</translation>
    </message>
    <message>
        <source>Beugung</source>
        <translation>Diffraction</translation>
    </message>
    <message>
        <source>BlackWhite</source>
        <translation>BlackWhite</translation>
    </message>
    <message>
        <source>Blau</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>BleachBypass</source>
        <translation>BleachBypass</translation>
    </message>
    <message>
        <source>Bleistiftzeichnung</source>
        <translation>Pencil drawing</translation>
    </message>
    <message>
        <source>Blitz</source>
        <translation>Lightning</translation>
    </message>
    <message>
        <source>Bogenminuten</source>
        <translation>Arc minutes</translation>
    </message>
    <message>
        <source>BokehBlur</source>
        <translation>BokehBlur</translation>
    </message>
    <message>
        <source>BokehLight</source>
        <translation>BokehLight</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>Border</translation>
    </message>
    <message>
        <source>Brechung</source>
        <translation>Refraction</translation>
    </message>
    <message>
        <source>Bubble</source>
        <translation>Bubble</translation>
    </message>
    <message>
        <source>Buntstiftzeichnung</source>
        <translation>Colored pencil drawing</translation>
    </message>
    <message>
        <source>C64</source>
        <translation>C64</translation>
    </message>
    <message>
        <source>CenterLight</source>
        <translation>CenterLight</translation>
    </message>
    <message>
        <source>ChalkPaint</source>
        <translation>ChalkPaint</translation>
    </message>
    <message>
        <source>ChannelSmooth</source>
        <translation>ChannelSmooth</translation>
    </message>
    <message>
        <source>ChromaticZoom</source>
        <translation>ChromaticZoom</translation>
    </message>
    <message>
        <source>Chromatische Verschiebung</source>
        <translation>Chromatic shift</translation>
    </message>
    <message>
        <source>Chrominanz ausgleichen</source>
        <translation>Balance chrominance</translation>
    </message>
    <message>
        <source>ColorContrast</source>
        <translation>ColorContrast</translation>
    </message>
    <message>
        <source>ColorEnhance</source>
        <translation>ColorEnhance</translation>
    </message>
    <message>
        <source>ColorExchange</source>
        <translation>ColorExchange</translation>
    </message>
    <message>
        <source>ColorFilter</source>
        <translation>ColorFilter</translation>
    </message>
    <message>
        <source>ColorGradation</source>
        <translation>ColorGradation</translation>
    </message>
    <message>
        <source>ColorMix</source>
        <translation>ColorMix</translation>
    </message>
    <message>
        <source>ColorPalette</source>
        <translation>ColorPalette</translation>
    </message>
    <message>
        <source>ColorTint</source>
        <translation>ColorTint</translation>
    </message>
    <message>
        <source>ColorVibrance</source>
        <translation>ColorVibrance</translation>
    </message>
    <message>
        <source>ComicPaint</source>
        <translation>ComicPaint</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>Cyan-Rot</source>
        <translation>Cyan-red</translation>
    </message>
    <message>
        <source>Daytime</source>
        <translation>Daytime</translation>
    </message>
    <message>
        <source>DeNoiseHD</source>
        <translation>DeNoiseHD</translation>
    </message>
    <message>
        <source>Deckkraft</source>
        <translation>Opacity</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Details restaurieren</source>
        <translation>Restore details</translation>
    </message>
    <message>
        <source>Dichte</source>
        <translation>Density</translation>
    </message>
    <message>
        <source>Dilate</source>
        <translation>Dilate</translation>
    </message>
    <message>
        <source>DirBlur</source>
        <translation>DirBlur</translation>
    </message>
    <message>
        <source>DirSharpen</source>
        <translation>DirSharpen</translation>
    </message>
    <message>
        <source>Dissolve</source>
        <translation>Dissolve</translation>
    </message>
    <message>
        <source>Dither (Floyd Steinberg)</source>
        <translation>Dither (Floyd Steinberg)</translation>
    </message>
    <message>
        <source>Doppler</source>
        <translation>Doppler</translation>
    </message>
    <message>
        <source>Drehung</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>DynamicLuminance</source>
        <translation>DynamicLuminance</translation>
    </message>
    <message>
        <source>Emitter</source>
        <translation>Emitter</translation>
    </message>
    <message>
        <source>Energie</source>
        <translation>Energy</translation>
    </message>
    <message>
        <source>Enhance</source>
        <translation>Enhance</translation>
    </message>
    <message>
        <source>Entrauschen</source>
        <translation>Denoise</translation>
    </message>
    <message>
        <source>Entrauschen (Banding)</source>
        <translation>Denoise (banding)</translation>
    </message>
    <message>
        <source>Entrauschen (Farbe)</source>
        <translation>Denoise (color)</translation>
    </message>
    <message>
        <source>Entrauschen (Flächen glätten)</source>
        <translation>Denoise (smooth areas)</translation>
    </message>
    <message>
        <source>Entrauschen (Gap Fill)</source>
        <translation>Denoise (gap fill)</translation>
    </message>
    <message>
        <source>Entrauschen (Iterativ)</source>
        <translation>Denoise (iterative)</translation>
    </message>
    <message>
        <source>Entrauschen (Median)</source>
        <translation>Denoise (median)</translation>
    </message>
    <message>
        <source>Entrauschen (Min-Max)</source>
        <translation>Denoise (min-max)</translation>
    </message>
    <message>
        <source>Entrauschen (Varianz)</source>
        <translation>Denoise (variance)</translation>
    </message>
    <message>
        <source>Entrauschen (soften)</source>
        <translation>Denoise (soften)</translation>
    </message>
    <message>
        <source>Entrauschen Farbwolken</source>
        <translation>Denoise color blotches</translation>
    </message>
    <message>
        <source>Entrauschen Luminance (HD iter)</source>
        <translation>Denoise luminance (HD iter)</translation>
    </message>
    <message>
        <source>Entrauschen Luminance (HD)</source>
        <translation>Denoise luminance (HD)</translation>
    </message>
    <message>
        <source>Entrauschen Luminance (UHD)</source>
        <translation>Denoise luminance (UHD)</translation>
    </message>
    <message>
        <source>Erode</source>
        <translation>Erode</translation>
    </message>
    <message>
        <source>FarbOffset</source>
        <translation>Color offset</translation>
    </message>
    <message>
        <source>Farbabstand</source>
        <translation>Color distance</translation>
    </message>
    <message>
        <source>Farbbalance</source>
        <translation>Color balance</translation>
    </message>
    <message>
        <source>Farbe</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Farbleuchtkraft</source>
        <translation>Color luminosity</translation>
    </message>
    <message>
        <source>Farbtemperatur</source>
        <translation>Color temperature</translation>
    </message>
    <message>
        <source>Farbton</source>
        <translation>Hue</translation>
    </message>
    <message>
        <source>Farbton Sättigung Belichtung</source>
        <translation>Hue saturation exposure</translation>
    </message>
    <message>
        <source>Farbton Weichzeichnung</source>
        <translation>Hue blur</translation>
    </message>
    <message>
        <source>Feinheit</source>
        <translation>Fineness</translation>
    </message>
    <message>
        <source>Feuer</source>
        <translation>Fire</translation>
    </message>
    <message>
        <source>Flaggen</source>
        <translation>Flags</translation>
    </message>
    <message>
        <source>Flash</source>
        <translation>Flash</translation>
    </message>
    <message>
        <source>FlattenLuminance</source>
        <translation>FlattenLuminance</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Focus</translation>
    </message>
    <message>
        <source>Folie</source>
        <translation>Foil</translation>
    </message>
    <message>
        <source>Foto Mosaik</source>
        <translation>Photo mosaic</translation>
    </message>
    <message>
        <source>Foto Themen-Mosaik</source>
        <translation>Photo theme mosaic</translation>
    </message>
    <message>
        <source>FractalGrain</source>
        <translation>FractalGrain</translation>
    </message>
    <message>
        <source>Gamma Korrektur</source>
        <translation>Gamma correction</translation>
    </message>
    <message>
        <source>GammaColor</source>
        <translation>GammaColor</translation>
    </message>
    <message>
        <source>GaussAura</source>
        <translation>GaussAura</translation>
    </message>
    <message>
        <source>GaussSmooth</source>
        <translation>GaussSmooth</translation>
    </message>
    <message>
        <source>Gelb</source>
        <translation>Yellow</translation>
    </message>
    <message>
        <source>Gelb-Blau</source>
        <translation>Yellow-blue</translation>
    </message>
    <message>
        <source>GlasStruct</source>
        <translation>GlasStruct</translation>
    </message>
    <message>
        <source>Glätten</source>
        <translation>Smooth</translation>
    </message>
    <message>
        <source>Glättung</source>
        <translation>Smoothing</translation>
    </message>
    <message>
        <source>Farbtonung</source>
        <translation>Toning</translation>
    </message>
    <message>
        <source>Gradationskurve</source>
        <translation>Tone curve</translation>
    </message>
    <message>
        <source>GradientHDSharpen</source>
        <translation>GradientHDSharpen</translation>
    </message>
    <message>
        <source>GradientSharpen</source>
        <translation>GradientSharpen</translation>
    </message>
    <message>
        <source>Grenzwert</source>
        <translation>Threshold</translation>
    </message>
    <message>
        <source>Greyscale</source>
        <translation>Grayscale</translation>
    </message>
    <message>
        <source>Größe</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Grün</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>Halftone</source>
        <translation>Halftone</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <source>Helligkeit Kontrast Gamma</source>
        <translation>Brightness contrast gamma</translation>
    </message>
    <message>
        <source>HighlightRecover</source>
        <translation>HighlightRecover</translation>
    </message>
    <message>
        <source>Himmel entrauschen</source>
        <translation>Denoise sky</translation>
    </message>
    <message>
        <source>Himmelfarbe</source>
        <translation>Sky color</translation>
    </message>
    <message>
        <source>Himmelschärfe</source>
        <translation>Sky sharpness</translation>
    </message>
    <message>
        <source>HistogramEqualize</source>
        <translation>HistogramEqualize</translation>
    </message>
    <message>
        <source>Horizont</source>
        <translation>Horizon</translation>
    </message>
    <message>
        <source>Horizont ausrichten</source>
        <translation>Level horizon</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>HueExpose</source>
        <translation>HueExpose</translation>
    </message>
    <message>
        <source>HueShift</source>
        <translation>HueShift</translation>
    </message>
    <message>
        <source>ImageBloom</source>
        <translation>ImageBloom</translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation>Intensity</translation>
    </message>
    <message>
        <source>Iterationen</source>
        <translation>Iterations</translation>
    </message>
    <message>
        <source>Kaleidoskop</source>
        <translation>Kaleidoscope</translation>
    </message>
    <message>
        <source>KernelSharpen</source>
        <translation>KernelSharpen</translation>
    </message>
    <message>
        <source>Kirlian Leuchten</source>
        <translation>Kirlian glow</translation>
    </message>
    <message>
        <source>Kirlian Weichzeichnung</source>
        <translation>Kirlian soft blur</translation>
    </message>
    <message>
        <source>Kissen</source>
        <translation>Pincushion</translation>
    </message>
    <message>
        <source>Kontrast</source>
        <translation>Contrast</translation>
    </message>
    <message>
        <source>Konturen</source>
        <translation>Contours</translation>
    </message>
    <message>
        <source>Körnung</source>
        <translation>Grain</translation>
    </message>
    <message>
        <source>Körnung hinzufügen</source>
        <translation>Add grain</translation>
    </message>
    <message>
        <source>LensFlare</source>
        <translation>LensFlare</translation>
    </message>
    <message>
        <source>LensGlow</source>
        <translation>LensGlow</translation>
    </message>
    <message>
        <source>Leuchten</source>
        <translation>Glow</translation>
    </message>
    <message>
        <source>Bleichen</source>
        <translation>Bleaching</translation>
    </message>
    <message>
        <source>Licht/Schatten anpassen</source>
        <translation>Adjust lights/shadows</translation>
    </message>
    <message>
        <source>Licht/Schatten färben</source>
        <translation>Tint lights/shadows</translation>
    </message>
    <message>
        <source>Lichter</source>
        <translation>Lights</translation>
    </message>
    <message>
        <source>Lichter abschneiden</source>
        <translation>Clip lights</translation>
    </message>
    <message>
        <source>Lichter anpassen</source>
        <translation>Adjust lights</translation>
    </message>
    <message>
        <source>Lichter färben</source>
        <translation>Tint lights</translation>
    </message>
    <message>
        <source>Lichtkompression</source>
        <translation>Light compression</translation>
    </message>
    <message>
        <source>Lichtquelle</source>
        <translation>Light source</translation>
    </message>
    <message>
        <source>Lichtrahmen</source>
        <translation>Light frame</translation>
    </message>
    <message>
        <source>LightPaint</source>
        <translation>LightPaint</translation>
    </message>
    <message>
        <source>LightTuner</source>
        <translation>LightTuner</translation>
    </message>
    <message>
        <source>Linienhärte</source>
        <translation>Line hardness</translation>
    </message>
    <message>
        <source>Linienstärke</source>
        <translation>Line width</translation>
    </message>
    <message>
        <source>Linsenkorrektur</source>
        <translation>Lens correction</translation>
    </message>
    <message>
        <source>Local Contrast</source>
        <translation>Local Contrast</translation>
    </message>
    <message>
        <source>LocalContour</source>
        <translation>LocalContour</translation>
    </message>
    <message>
        <source>LocalWhitebalance</source>
        <translation>LocalWhitebalance</translation>
    </message>
    <message>
        <source>LogColorGradation</source>
        <translation>LogColorGradation</translation>
    </message>
    <message>
        <source>LogGradationLagrange</source>
        <translation>LogGradationLagrange</translation>
    </message>
    <message>
        <source>Luftblasen</source>
        <translation>Air bubbles</translation>
    </message>
    <message>
        <source>LuminanceContrast</source>
        <translation>LuminanceContrast</translation>
    </message>
    <message>
        <source>Länge</source>
        <translation>Length</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Magenta-Grün</source>
        <translation>Magenta-green</translation>
    </message>
    <message>
        <source>Magnet</source>
        <translation>Magnet</translation>
    </message>
    <message>
        <source>Makrodetail</source>
        <translation>Macro detail</translation>
    </message>
    <message>
        <source>Mandelbrot</source>
        <translation>Mandelbrot</translation>
    </message>
    <message>
        <source>ManualRGBpoint</source>
        <translation>ManualRGBpoint</translation>
    </message>
    <message>
        <source>Mask Schärfen Luminance (HD)</source>
        <translation>Mask sharpen luminance (HD)</translation>
    </message>
    <message>
        <source>MaskDeNoiseLumHD</source>
        <translation>MaskDeNoiseLumHD</translation>
    </message>
    <message>
        <source>MaskLocalContrast</source>
        <translation>MaskLocalContrast</translation>
    </message>
    <message>
        <source>Maskierung</source>
        <translation>Masking</translation>
    </message>
    <message>
        <source>Mikrodetail</source>
        <translation>Micro detail</translation>
    </message>
    <message>
        <source>Mond</source>
        <translation>Moon</translation>
    </message>
    <message>
        <source>Motiv verkleinern</source>
        <translation>Shrink subject</translation>
    </message>
    <message>
        <source>Motive (Fußball)</source>
        <translation>Motifs (football)</translation>
    </message>
    <message>
        <source>Motive (Halloween)</source>
        <translation>Motifs (Halloween)</translation>
    </message>
    <message>
        <source>Negative</source>
        <translation>Negative</translation>
    </message>
    <message>
        <source>NeonLight</source>
        <translation>NeonLight</translation>
    </message>
    <message>
        <source>Neumond</source>
        <translation>New moon</translation>
    </message>
    <message>
        <source>Oilpaint</source>
        <translation>Oilpaint</translation>
    </message>
    <message>
        <source>OriginalBlend</source>
        <translation>OriginalBlend</translation>
    </message>
    <message>
        <source>Ornament</source>
        <translation>Ornament</translation>
    </message>
    <message>
        <source>Perspektive korrigieren</source>
        <translation>Correct perspective</translation>
    </message>
    <message>
        <source>Phase</source>
        <translation>Phase</translation>
    </message>
    <message>
        <source>Pinsel</source>
        <translation>Brush</translation>
    </message>
    <message>
        <source>Pinselstriche</source>
        <translation>Brush strokes</translation>
    </message>
    <message>
        <source>Pinselzeichnung</source>
        <translation>Brush drawing</translation>
    </message>
    <message>
        <source>Pointilize</source>
        <translation>Pointilize</translation>
    </message>
    <message>
        <source>PolarLight</source>
        <translation>PolarLight</translation>
    </message>
    <message>
        <source>Polfilter</source>
        <translation>Polarizing filter</translation>
    </message>
    <message>
        <source>Polygonize</source>
        <translation>Polygonize</translation>
    </message>
    <message>
        <source>Pop-Art</source>
        <translation>Pop-Art</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Posterize</source>
        <translation>Posterize</translation>
    </message>
    <message>
        <source>Psychedelic</source>
        <translation>Psychedelic</translation>
    </message>
    <message>
        <source>Qualität</source>
        <translation>Quality</translation>
    </message>
    <message>
        <source>Rauch</source>
        <translation>Smoke</translation>
    </message>
    <message>
        <source>RGBTransform</source>
        <translation>RGBTransform</translation>
    </message>
    <message>
        <source>RadialBlur</source>
        <translation>RadialBlur</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>Rain</source>
        <translation>Rain</translation>
    </message>
    <message>
        <source>RedEyes</source>
        <translation>RedEyes</translation>
    </message>
    <message>
        <source>ReduceFog</source>
        <translation>ReduceFog</translation>
    </message>
    <message>
        <source>Reflection</source>
        <translation>Reflection</translation>
    </message>
    <message>
        <source>Regenbogen</source>
        <translation>Rainbow</translation>
    </message>
    <message>
        <source>Relief</source>
        <translation>Relief</translation>
    </message>
    <message>
        <source>Richtung</source>
        <translation>Direction</translation>
    </message>
    <message>
        <source>Rot</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Schatten</source>
        <translation>Shadows</translation>
    </message>
    <message>
        <source>Schatten abschneiden</source>
        <translation>Clip shadows</translation>
    </message>
    <message>
        <source>Schatten anpassen</source>
        <translation>Adjust shadows</translation>
    </message>
    <message>
        <source>Schatten färben</source>
        <translation>Tint shadows</translation>
    </message>
    <message>
        <source>Schichten</source>
        <translation>Layers</translation>
    </message>
    <message>
        <source>Schnee</source>
        <translation>Snow</translation>
    </message>
    <message>
        <source>Schraffur</source>
        <translation>Hatching</translation>
    </message>
    <message>
        <source>Schwarzpunkt</source>
        <translation>Black point</translation>
    </message>
    <message>
        <source>Schärfe</source>
        <translation>Sharpness</translation>
    </message>
    <message>
        <source>Schärfen Chrominance (HD)</source>
        <translation>Sharpen chrominance (HD)</translation>
    </message>
    <message>
        <source>Schärfen Luminance (HD)</source>
        <translation>Sharpen luminance (HD)</translation>
    </message>
    <message>
        <source>Schärfen Luminance (UHD)</source>
        <translation>Sharpen luminance (UHD)</translation>
    </message>
    <message>
        <source>Seifenblasen</source>
        <translation>Soap bubbles</translation>
    </message>
    <message>
        <source>Sepia</source>
        <translation>Sepia</translation>
    </message>
    <message>
        <source>Sharpen</source>
        <translation>Sharpen</translation>
    </message>
    <message>
        <source>SigmoidColor</source>
        <translation>SigmoidColor</translation>
    </message>
    <message>
        <source>Sin City</source>
        <translation>Sin City</translation>
    </message>
    <message>
        <source>Sin City Invers</source>
        <translation>Sin City Invers</translation>
    </message>
    <message>
        <source>SoftBorderlight</source>
        <translation>SoftBorderlight</translation>
    </message>
    <message>
        <source>SoftContour</source>
        <translation>SoftContour</translation>
    </message>
    <message>
        <source>SoftRGBContrast</source>
        <translation>SoftRGBContrast</translation>
    </message>
    <message>
        <source>SoftRelief</source>
        <translation>SoftRelief</translation>
    </message>
    <message>
        <source>Solarize</source>
        <translation>Solarize</translation>
    </message>
    <message>
        <source>Spiegelung</source>
        <translation>Water reflection</translation>
    </message>
    <message>
        <source>Spiegelung links-rechts</source>
        <translation>Mirror left-right</translation>
    </message>
    <message>
        <source>Spiegelung oben-unten</source>
        <translation>Mirror top-bottom</translation>
    </message>
    <message>
        <source>Sternenhimmel</source>
        <translation>Starry sky</translation>
    </message>
    <message>
        <source>Strecken</source>
        <translation>Stretch</translation>
    </message>
    <message>
        <source>StructureDust</source>
        <translation>StructureDust</translation>
    </message>
    <message>
        <source>Struktur (Doppelbelichtung)</source>
        <translation>Structure (double exposure)</translation>
    </message>
    <message>
        <source>Struktur (Feuerwerk)</source>
        <translation>Structure (fireworks)</translation>
    </message>
    <message>
        <source>Struktur (Filmrahmen)</source>
        <translation>Structure (film frame)</translation>
    </message>
    <message>
        <source>Struktur (Glow)</source>
        <translation>Structure (glow)</translation>
    </message>
    <message>
        <source>Struktur (Leinen)</source>
        <translation>Structure (linen)</translation>
    </message>
    <message>
        <source>Struktur (Licht)</source>
        <translation>Structure (light)</translation>
    </message>
    <message>
        <source>Struktur (Metalle)</source>
        <translation>Structure (metals)</translation>
    </message>
    <message>
        <source>Struktur (Papier)</source>
        <translation>Structure (paper)</translation>
    </message>
    <message>
        <source>Struktur (Projektion)</source>
        <translation>Structure (projection)</translation>
    </message>
    <message>
        <source>Struktur (Puzzle)</source>
        <translation>Structure (puzzle)</translation>
    </message>
    <message>
        <source>Struktur (Risse)</source>
        <translation>Structure (cracks)</translation>
    </message>
    <message>
        <source>Struktur (Spot)</source>
        <translation>Structure (spot)</translation>
    </message>
    <message>
        <source>Struktur (Stein)</source>
        <translation>Structure (stone)</translation>
    </message>
    <message>
        <source>Struktur (Stoffe)</source>
        <translation>Structure (fabrics)</translation>
    </message>
    <message>
        <source>Struktur (Tonung)</source>
        <translation>Structure (toning)</translation>
    </message>
    <message>
        <source>Struktur (Vignette)</source>
        <translation>Structure (vignette)</translation>
    </message>
    <message>
        <source>Struktur (Wellen)</source>
        <translation>Structure (waves)</translation>
    </message>
    <message>
        <source>StyleButtercream</source>
        <translation>StyleButtercream</translation>
    </message>
    <message>
        <source>StyleCross</source>
        <translation>StyleCross</translation>
    </message>
    <message>
        <source>StyleDragan</source>
        <translation>StyleDragan</translation>
    </message>
    <message>
        <source>StyleHighKey</source>
        <translation>StyleHighKey</translation>
    </message>
    <message>
        <source>StyleHolga</source>
        <translation>StyleHolga</translation>
    </message>
    <message>
        <source>StyleIndianSummer</source>
        <translation>StyleIndianSummer</translation>
    </message>
    <message>
        <source>StyleInfrared</source>
        <translation>StyleInfrared</translation>
    </message>
    <message>
        <source>StyleLithPrint</source>
        <translation>StyleLithPrint</translation>
    </message>
    <message>
        <source>StyleLomo</source>
        <translation>StyleLomo</translation>
    </message>
    <message>
        <source>StyleLowKey</source>
        <translation>StyleLowKey</translation>
    </message>
    <message>
        <source>StyleOrton</source>
        <translation>StyleOrton</translation>
    </message>
    <message>
        <source>Stärke</source>
        <translation>Strength</translation>
    </message>
    <message>
        <source>Sättigung</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>Teilung</source>
        <translation>Forking</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Temperature</translation>
    </message>
    <message>
        <source>TiltColor</source>
        <translation>TiltColor</translation>
    </message>
    <message>
        <source>TiltFog</source>
        <translation>TiltFog</translation>
    </message>
    <message>
        <source>TiltGamma</source>
        <translation>TiltGamma</translation>
    </message>
    <message>
        <source>TiltShift</source>
        <translation>TiltShift</translation>
    </message>
    <message>
        <source>ToneCalibrate</source>
        <translation>ToneCalibrate</translation>
    </message>
    <message>
        <source>Tonemapping Fattal</source>
        <translation>Tone mapping Fattal</translation>
    </message>
    <message>
        <source>Tonemapping Gradient-Luminanz</source>
        <translation>Tone mapping gradient luminance</translation>
    </message>
    <message>
        <source>Tonemapping Konstanter Gradient</source>
        <translation>Tone mapping constant gradient</translation>
    </message>
    <message>
        <source>Tonemapping Mittelwert</source>
        <translation>Tone mapping mean</translation>
    </message>
    <message>
        <source>Tonemapping Mittelwert-Exponent</source>
        <translation>Tone mapping mean exponent</translation>
    </message>
    <message>
        <source>Tonemapping Mittelwert-Gradient</source>
        <translation>Tone mapping mean gradient</translation>
    </message>
    <message>
        <source>Tonemapping Quotient</source>
        <translation>Tone mapping quotient</translation>
    </message>
    <message>
        <source>Tonemapping Sigmoid</source>
        <translation>Tone mapping sigmoid</translation>
    </message>
    <message>
        <source>Tonemapping Surreal</source>
        <translation>Tone mapping surreal</translation>
    </message>
    <message>
        <source>Tonne</source>
        <translation>Barrel</translation>
    </message>
    <message>
        <source>Tonung</source>
        <translation>Toning</translation>
    </message>
    <message>
        <source>Tonwerte justieren</source>
        <translation>Adjust tonal values</translation>
    </message>
    <message>
        <source>Transparenz</source>
        <translation>Transparency</translation>
    </message>
    <message>
        <source>Trapez</source>
        <translation>Keystone</translation>
    </message>
    <message>
        <source>Trapez entzerren</source>
        <translation>Correct keystone</translation>
    </message>
    <message>
        <source>Twist</source>
        <translation>Twist</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Unter Wasser</source>
        <translation>Under water</translation>
    </message>
    <message>
        <source>Variation</source>
        <translation>Variation</translation>
    </message>
    <message>
        <source>VeilingGlare</source>
        <translation>VeilingGlare</translation>
    </message>
    <message>
        <source>Verflüssigen</source>
        <translation>Liquify</translation>
    </message>
    <message>
        <source>Vertikal</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>Verwirbeln</source>
        <translation>Swirl</translation>
    </message>
    <message>
        <source>Verzerrung</source>
        <translation>Distortion</translation>
    </message>
    <message>
        <source>Vignette</source>
        <translation>Vignette</translation>
    </message>
    <message>
        <source>Wachsbild</source>
        <translation>Wax picture</translation>
    </message>
    <message>
        <source>Warp</source>
        <translation>Warp</translation>
    </message>
    <message>
        <source>Wassertiefe</source>
        <translation>Water depth</translation>
    </message>
    <message>
        <source>WaveDistort</source>
        <translation>WaveDistort</translation>
    </message>
    <message>
        <source>Weiche Details</source>
        <translation>Soft details</translation>
    </message>
    <message>
        <source>Weicher Kontrast</source>
        <translation>Soft contrast</translation>
    </message>
    <message>
        <source>WeighedBW</source>
        <translation>WeighedBW</translation>
    </message>
    <message>
        <source>WeighedRGB</source>
        <translation>WeighedRGB</translation>
    </message>
    <message>
        <source>Weiß</source>
        <translation>White</translation>
    </message>
    <message>
        <source>Weißpunkt</source>
        <translation>White point</translation>
    </message>
    <message>
        <source>Winkel</source>
        <translation>Angle</translation>
    </message>
    <message>
        <source>Würfel</source>
        <translation>Cubes</translation>
    </message>
    <message>
        <source>Yeartime</source>
        <translation>Yeartime</translation>
    </message>
    <message>
        <source>Zentrum</source>
        <translation>Center</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Zufall</source>
        <translation>Randomness</translation>
    </message>
    <message>
        <source>abstoßen</source>
        <translation>repel</translation>
    </message>
    <message>
        <source>alle</source>
        <translation>all</translation>
    </message>
    <message>
        <source>anziehen</source>
        <translation>attract</translation>
    </message>
    <message>
        <source>automaticbwpoint</source>
        <translation>automaticbwpoint</translation>
    </message>
    <message>
        <source>bleichen</source>
        <translation>bleach</translation>
    </message>
    <message>
        <source>breit</source>
        <translation>wide</translation>
    </message>
    <message>
        <source>chromatische Aberrationen korrigieren</source>
        <translation>correct chromatic aberrations</translation>
    </message>
    <message>
        <source>dunkel</source>
        <translation>dark</translation>
    </message>
    <message>
        <source>dunkle Lichter</source>
        <translation>dark lights</translation>
    </message>
    <message>
        <source>dunkle Mitteltöne</source>
        <translation>dark midtones</translation>
    </message>
    <message>
        <source>dunkler</source>
        <translation>darker</translation>
    </message>
    <message>
        <source>farbig</source>
        <translation>colorful</translation>
    </message>
    <message>
        <source>farblos</source>
        <translation>colorless</translation>
    </message>
    <message>
        <source>fein</source>
        <translation>fine</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>low</translation>
    </message>
    <message>
        <source>geringer</source>
        <translation>less</translation>
    </message>
    <message>
        <source>grob</source>
        <translation>coarse</translation>
    </message>
    <message>
        <source>groß</source>
        <translation>large</translation>
    </message>
    <message>
        <source>halbiert</source>
        <translation>halved</translation>
    </message>
    <message>
        <source>hart</source>
        <translation>hard</translation>
    </message>
    <message>
        <source>hell</source>
        <translation>bright</translation>
    </message>
    <message>
        <source>helle Lichter</source>
        <translation>bright lights</translation>
    </message>
    <message>
        <source>helle Mitteltöne</source>
        <translation>bright midtones</translation>
    </message>
    <message>
        <source>helle Schatten</source>
        <translation>bright shadows</translation>
    </message>
    <message>
        <source>heller</source>
        <translation>brighter</translation>
    </message>
    <message>
        <source>aus</source>
        <translation>off</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>high</translation>
    </message>
    <message>
        <source>idx1</source>
        <translation>idx1</translation>
    </message>
    <message>
        <source>idx7</source>
        <translation>idx7</translation>
    </message>
    <message>
        <source>kalt</source>
        <translation>cold</translation>
    </message>
    <message>
        <source>kantenerhaltende Weichzeichnung</source>
        <translation>edge-preserving blur</translation>
    </message>
    <message>
        <source>klein</source>
        <translation>small</translation>
    </message>
    <message>
        <source>kurz</source>
        <translation>short</translation>
    </message>
    <message>
        <source>lang</source>
        <translation>long</translation>
    </message>
    <message>
        <source>links</source>
        <translation>left</translation>
    </message>
    <message>
        <source>links drehen</source>
        <translation>rotate left</translation>
    </message>
    <message>
        <source>manueller Schwarz/Weißpunkt</source>
        <translation>manual black/white point</translation>
    </message>
    <message>
        <source>manueller Weißabgleich</source>
        <translation>manual white balance</translation>
    </message>
    <message>
        <source>niedrig</source>
        <translation>low</translation>
    </message>
    <message>
        <source>oben</source>
        <translation>top</translation>
    </message>
    <message>
        <source>original</source>
        <translation>original</translation>
    </message>
    <message>
        <source>percentbwpoint</source>
        <translation>percentbwpoint</translation>
    </message>
    <message>
        <source>rechts</source>
        <translation>right</translation>
    </message>
    <message>
        <source>rechts drehen</source>
        <translation>rotate right</translation>
    </message>
    <message>
        <source>scharf</source>
        <translation>sharp</translation>
    </message>
    <message>
        <source>schmal</source>
        <translation>narrow</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation>weak</translation>
    </message>
    <message>
        <source>schwarz</source>
        <translation>black</translation>
    </message>
    <message>
        <source>solide</source>
        <translation>solid</translation>
    </message>
    <message>
        <source>stark</source>
        <translation>strong</translation>
    </message>
    <message>
        <source>stärker</source>
        <translation>stronger</translation>
    </message>
    <message>
        <source>tief</source>
        <translation>deep</translation>
    </message>
    <message>
        <source>tiefe Schatten</source>
        <translation>deep shadows</translation>
    </message>
    <message>
        <source>tooltip AR AirBubbles Dichte</source>
        <translation>Density</translation>
    </message>
    <message>
        <source>tooltip AR AirBubbles Emitter</source>
        <translation>Emitter</translation>
    </message>
    <message>
        <source>tooltip AR AirBubbles Größe</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>tooltip AR AirBubbles Intensität</source>
        <translation>Intensity</translation>
    </message>
    <message>
        <source>tooltip AR AirBubbles Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>tooltip AR ColorPencilPaint Linienhärte</source>
        <translation>Line hardness</translation>
    </message>
    <message>
        <source>tooltip AR ColorPencilPaint Linienstärke</source>
        <translation>Line width</translation>
    </message>
    <message>
        <source>tooltip AR ColorPencilPaint Maskierung</source>
        <translation>Masking</translation>
    </message>
    <message>
        <source>tooltip AR FaultExposure Aura</source>
        <translation>Aura</translation>
    </message>
    <message>
        <source>tooltip AR FaultExposure Farbton</source>
        <translation>Hue</translation>
    </message>
    <message>
        <source>tooltip AR FaultExposure Größe</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>tooltip AR FaultExposure Intensität</source>
        <translation>Intensity</translation>
    </message>
    <message>
        <source>tooltip AR FaultExposure Maskierung</source>
        <translation>Masking</translation>
    </message>
    <message>
        <source>tooltip AR FaultExposure Sättigung</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>tooltip AR FaultExposure Typ</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>tooltip AR FaultExposure Winkel</source>
        <translation>Angle</translation>
    </message>
    <message>
        <source>tooltip AR Flash Aura</source>
        <translation>Strength and size of the glow</translation>
    </message>
    <message>
        <source>tooltip AR Flash Breite</source>
        <translation>Width of the lightning channel</translation>
    </message>
    <message>
        <source>tooltip AR Flash Dynamik</source>
        <translation>How far the bolt wanders from the line</translation>
    </message>
    <message>
        <source>tooltip AR Flash Energie</source>
        <translation>Length of the bolt</translation>
    </message>
    <message>
        <source>tooltip AR Flash Farbton</source>
        <translation>Colour of the bolt</translation>
    </message>
    <message>
        <source>tooltip AR Flash Position</source>
        <translation>Start and end of the bolt</translation>
    </message>
    <message>
        <source>tooltip AR Flash Teilung</source>
        <translation>How often the bolt forks</translation>
    </message>
    <message>
        <source>tooltip AR Flash Variation</source>
        <translation>Chooses another bolt</translation>
    </message>
    <message>
        <source>tooltip AR FotoMosaik Ausschnitte</source>
        <translation>Sections</translation>
    </message>
    <message>
        <source>tooltip AR FotoMosaik Feinheit</source>
        <translation>Fineness</translation>
    </message>
    <message>
        <source>tooltip AR FotoMosaik Tonung</source>
        <translation>Toning</translation>
    </message>
    <message>
        <source>Bubble-Tea</source>
        <translation>Bubble tea</translation>
    </message>
    <message>
        <source>Ausdehnung</source>
        <translation>Spread</translation>
    </message>
    <message>
        <source>Fluktuation</source>
        <translation>Fluctuation</translation>
    </message>
    <message>
        <source>Anziehung</source>
        <translation>Attraction</translation>
    </message>
    <message>
        <source>tooltip AR Bubble Raster</source>
        <translation>Size of the cells that each become one pearl</translation>
    </message>
    <message>
        <source>tooltip AR Bubble Struktur</source>
        <translation>How much of the photo shows through the pearls</translation>
    </message>
    <message>
        <source>tooltip AR Bubble Lichtquelle</source>
        <translation>Direction the pearls are lit from</translation>
    </message>
    <message>
        <source>tooltip AR Ornament Länge</source>
        <translation>Length of the dot trails</translation>
    </message>
    <message>
        <source>tooltip AR Ornament Radius</source>
        <translation>Size of the dots</translation>
    </message>
    <message>
        <source>tooltip AR Ornament Ausdehnung</source>
        <translation>How far the pattern reaches into the picture</translation>
    </message>
    <message>
        <source>tooltip AR Ornament Strahlen</source>
        <translation>Number of rays</translation>
    </message>
    <message>
        <source>tooltip AR Ornament Fluktuation</source>
        <translation>How strongly the trails swing</translation>
    </message>
    <message>
        <source>tooltip AR Ornament Anziehung</source>
        <translation>How strongly the trails are drawn toward the middle</translation>
    </message>
    <message>
        <source>tooltip AR Ornament Zufall</source>
        <translation>Seed of the pattern; equal values give the same ornament</translation>
    </message>
    <message>
        <source>tooltip AR Ornament Farbe</source>
        <translation>Color of the dots</translation>
    </message>
    <message>
        <source>tooltip AR Halftone Größe</source>
        <translation>Spacing of the halftone dots</translation>
    </message>
    <message>
        <source>tooltip AR Halftone Intensität</source>
        <translation>How strongly the dots darken</translation>
    </message>
    <message>
        <source>tooltip AR Halftone Schärfe</source>
        <translation>How strongly the dot size follows the brightness</translation>
    </message>
    <message>
        <source>tooltip AR Hatching Dichte</source>
        <translation>Density</translation>
    </message>
    <message>
        <source>tooltip AR Hatching Intensität</source>
        <translation>Intensity</translation>
    </message>
    <message>
        <source>tooltip AR Hatching Länge</source>
        <translation>Length</translation>
    </message>
    <message>
        <source>tooltip AR Hatching Richtung</source>
        <translation>Direction</translation>
    </message>
    <message>
        <source>tooltip AR Mandelbrot FarbOffset</source>
        <translation>Color offset</translation>
    </message>
    <message>
        <source>tooltip AR Mandelbrot Farbton</source>
        <translation>Hue</translation>
    </message>
    <message>
        <source>tooltip AR Mandelbrot Iterationen</source>
        <translation>Iterations</translation>
    </message>
    <message>
        <source>tooltip AR Mandelbrot Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>tooltip AR Mandelbrot Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>tooltip AR Moon Farbe</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>tooltip AR Moon Größe</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>tooltip AR Moon Intensität</source>
        <translation>Intensity</translation>
    </message>
    <message>
        <source>tooltip AR Moon Leuchten</source>
        <translation>Glow</translation>
    </message>
    <message>
        <source>tooltip AR Moon Phase</source>
        <translation>Phase</translation>
    </message>
    <message>
        <source>tooltip AR Moon Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>tooltip AR Oelbild Lichtquelle</source>
        <translation>Light source</translation>
    </message>
    <message>
        <source>tooltip AR Oelbild Pinsel</source>
        <translation>Brush</translation>
    </message>
    <message>
        <source>tooltip AR Oelbild Relief</source>
        <translation>Relief</translation>
    </message>
    <message>
        <source>tooltip AR Oelbild Schärfe</source>
        <translation>Sharpness</translation>
    </message>
    <message>
        <source>tooltip AR Paintbrush Deckkraft</source>
        <translation>Opacity</translation>
    </message>
    <message>
        <source>tooltip AR Paintbrush Größe</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>tooltip AR Paintbrush Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>tooltip AR Paintbrush Relief</source>
        <translation>Relief</translation>
    </message>
    <message>
        <source>tooltip AR Paintbrush Schichten</source>
        <translation>Layers</translation>
    </message>
    <message>
        <source>tooltip AR Paintbrush Typ</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>tooltip AR Paintbrush Zufall</source>
        <translation>Randomness</translation>
    </message>
    <message>
        <source>tooltip AR Painting Pinsel</source>
        <translation>Brush</translation>
    </message>
    <message>
        <source>tooltip AR Painting Schärfe</source>
        <translation>Sharpness</translation>
    </message>
    <message>
        <source>tooltip AR PencilPaint Linienhärte</source>
        <translation>Line hardness</translation>
    </message>
    <message>
        <source>tooltip AR PencilPaint Linienstärke</source>
        <translation>Line width</translation>
    </message>
    <message>
        <source>tooltip AR PencilPaint Maskierung</source>
        <translation>Masking</translation>
    </message>
    <message>
        <source>tooltip AR Plastics Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>tooltip AR Plastics Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>tooltip AR Plastics Transparenz</source>
        <translation>Transparency</translation>
    </message>
    <message>
        <source>tooltip AR Pointilize Glättung</source>
        <translation>How much of its own colour every pixel keeps</translation>
    </message>
    <message>
        <source>tooltip AR Pointilize Pinsel</source>
        <translation>Size of the paint dabs</translation>
    </message>
    <message>
        <source>tooltip AR Popart Abstufungen</source>
        <translation>Gradations</translation>
    </message>
    <message>
        <source>tooltip AR Popart Anzahl</source>
        <translation>Count</translation>
    </message>
    <message>
        <source>tooltip AR Popart Farbabstand</source>
        <translation>Color distance</translation>
    </message>
    <message>
        <source>tooltip AR Popart Farbton</source>
        <translation>Hue</translation>
    </message>
    <message>
        <source>tooltip AR Popart Sättigung</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>tooltip AR Posterize Abstufungen</source>
        <translation>Gradations</translation>
    </message>
    <message>
        <source>tooltip AR Psycho Farbabstand</source>
        <translation>How strongly the hue changes with the brightness</translation>
    </message>
    <message>
        <source>tooltip AR Psycho Farbton</source>
        <translation>Turn of the hue</translation>
    </message>
    <message>
        <source>tooltip AR Psycho Maskierung</source>
        <translation>Strength of the effect by brightness</translation>
    </message>
    <message>
        <source>tooltip AR Psycho Sättigung</source>
        <translation>Change of the saturation</translation>
    </message>
    <message>
        <source>tooltip AR Reflection Brechung</source>
        <translation>Strength of the ripples on the water</translation>
    </message>
    <message>
        <source>tooltip AR Reflection Horizont</source>
        <translation>Height of the horizon</translation>
    </message>
    <message>
        <source>tooltip AR Reflection Intensität</source>
        <translation>Strength of the reflection</translation>
    </message>
    <message>
        <source>tooltip AR Reflection Winkel</source>
        <translation>Stretch of the mirrored rows</translation>
    </message>
    <message>
        <source>tooltip AR SinCity Farbton</source>
        <translation>Hue</translation>
    </message>
    <message>
        <source>tooltip AR SinCity Gradationskurve</source>
        <translation>Tone curve</translation>
    </message>
    <message>
        <source>tooltip AR Snow Dichte</source>
        <translation>Density</translation>
    </message>
    <message>
        <source>tooltip AR Snow Größe</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>tooltip AR Snow Intensität</source>
        <translation>Intensity</translation>
    </message>
    <message>
        <source>tooltip AR SoapBubbles Dichte</source>
        <translation>Density</translation>
    </message>
    <message>
        <source>tooltip AR SoapBubbles Emitter</source>
        <translation>Emitter</translation>
    </message>
    <message>
        <source>tooltip AR SoapBubbles Größe</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>tooltip AR SoapBubbles Intensität</source>
        <translation>Intensity</translation>
    </message>
    <message>
        <source>tooltip AR SoapBubbles Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>tooltip AR Solarize Stärke</source>
        <translation>How often the brightness is folded back</translation>
    </message>
    <message>
        <source>tooltip AR Stars Dichte</source>
        <translation>Density</translation>
    </message>
    <message>
        <source>tooltip AR Stars Größe</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>tooltip AR Stars Himmelfarbe</source>
        <translation>Sky color</translation>
    </message>
    <message>
        <source>tooltip AR Stars Himmelschärfe</source>
        <translation>Sky sharpness</translation>
    </message>
    <message>
        <source>tooltip AR Stars Horizont</source>
        <translation>Horizon</translation>
    </message>
    <message>
        <source>tooltip AR ThemeMosaik Feinheit</source>
        <translation>Fineness</translation>
    </message>
    <message>
        <source>tooltip AR ThemeMosaik Tonung</source>
        <translation>Toning</translation>
    </message>
    <message>
        <source>tooltip AR ThemeMosaik Typ</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>tooltip SM Mosaik Typ</source>
        <translation>Which theme sheet the small pictures come from</translation>
    </message>
    <message>
        <source>tooltip AR UnderWater Wassertiefe</source>
        <translation>Water depth</translation>
    </message>
    <message>
        <source>tooltip AR WaxPaint Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>tooltip AR WaxPaint Radius</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>tooltip AR WaxPaint Schärfe</source>
        <translation>Sharpness</translation>
    </message>
    <message>
        <source>Weiches Relief</source>
        <translation>Soft relief</translation>
    </message>
    <message>
        <source>tooltip AR SoftRelief Radius</source>
        <translation>Size of the relief structure</translation>
    </message>
    <message>
        <source>tooltip AR SoftRelief Schärfe</source>
        <translation>How hard light and shadow are</translation>
    </message>
    <message>
        <source>tooltip AR SoftRelief Glättung</source>
        <translation>How much the brightness is smoothed before the relief</translation>
    </message>
    <message>
        <source>tooltip AR SoftRelief Farbtonung</source>
        <translation>How strongly the picture is toned towards the tint</translation>
    </message>
    <message>
        <source>tooltip AR SoftRelief Lichtquelle</source>
        <translation>Where the light falls on the relief from</translation>
    </message>
    <message>
        <source>tooltip AR SoftRelief Farbton</source>
        <translation>Colour of the toning</translation>
    </message>
    <message>
        <source>Gemälde</source>
        <translation>Oil painting</translation>
    </message>
    <message>
        <source>tooltip AR OilPaint Radius</source>
        <translation>Size of the paint patches</translation>
    </message>
    <message>
        <source>Comic-Stil</source>
        <translation>Comic style</translation>
    </message>
    <message>
        <source>Solarisierung</source>
        <translation>Solarisation</translation>
    </message>
    <message>
        <source>tooltip AR Comic Radius</source>
        <translation>Size of the area that gives colour and edges</translation>
    </message>
    <message>
        <source>tooltip AR Comic Linienstärke</source>
        <translation>Width of the outlines</translation>
    </message>
    <message>
        <source>tooltip AR Comic Solarizing</source>
        <translation>How strongly the brightness is folded over</translation>
    </message>
    <message>
        <source>tooltip AR Comic Abstufungen</source>
        <translation>How many brightness steps remain</translation>
    </message>
    <message>
        <source>tooltip AR Comic Color</source>
        <translation>Colour of the outlines</translation>
    </message>
    <message>
        <source>Kreidezeichnung</source>
        <translation>Chalk drawing</translation>
    </message>
    <message>
        <source>Blenden</source>
        <translation>Blend</translation>
    </message>
    <message>
        <source>tooltip AR ChalkPaint Typ</source>
        <translation>Which chalk grain is used</translation>
    </message>
    <message>
        <source>tooltip AR ChalkPaint Details</source>
        <translation>How many faint edges get chalk</translation>
    </message>
    <message>
        <source>tooltip AR ChalkPaint Feinheit</source>
        <translation>Size of the chalk strokes</translation>
    </message>
    <message>
        <source>tooltip AR ChalkPaint Bleichen</source>
        <translation>Coloured or white chalk</translation>
    </message>
    <message>
        <source>tooltip AR ChalkPaint Blenden</source>
        <translation>How much the photo shows through under the chalk</translation>
    </message>
    <message>
        <source>tooltip CO ChalkPaint Color</source>
        <translation>Colour of the board</translation>
    </message>
    <message>
        <source>tooltip CO BalanceChroma Iterationen</source>
        <translation>Iterations</translation>
    </message>
    <message>
        <source>tooltip CO BalanceChroma Maskierung</source>
        <translation>Masking</translation>
    </message>
    <message>
        <source>tooltip CO BalanceChroma Stärke</source>
        <translation>Strength</translation>
    </message>
    <message>
        <source>tooltip CO ChromaticAberration Radius</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>tooltip CO ChromaticAberration Schärfe</source>
        <translation>Sharpness</translation>
    </message>
    <message>
        <source>tooltip CO ColorBalance Cyan-Rot</source>
        <translation>Cyan-red</translation>
    </message>
    <message>
        <source>tooltip CO ColorBalance Gelb-Blau</source>
        <translation>Yellow-blue</translation>
    </message>
    <message>
        <source>tooltip CO ColorBalance Magenta-Grün</source>
        <translation>Magenta-green</translation>
    </message>
    <message>
        <source>tooltip CO ColorIntensity Maskierung</source>
        <translation>Masking</translation>
    </message>
    <message>
        <source>tooltip CO ColorIntensity Stärke</source>
        <translation>Strength</translation>
    </message>
    <message>
        <source>tooltip CO ColorLightShadow Lichterfärben</source>
        <translation>Tint lights</translation>
    </message>
    <message>
        <source>tooltip CO ColorLightShadow Schattenfärben</source>
        <translation>Tint shadows</translation>
    </message>
    <message>
        <source>tooltip CO ColorTemperature Maskierung</source>
        <translation>Masking</translation>
    </message>
    <message>
        <source>tooltip CO ColorTemperature Temperatur</source>
        <translation>Temperature</translation>
    </message>
    <message>
        <source>tooltip CO HSL Belichtung</source>
        <translation>Exposure</translation>
    </message>
    <message>
        <source>tooltip CO HSL Farbton</source>
        <translation>Hue</translation>
    </message>
    <message>
        <source>tooltip CO HSL Maskierung</source>
        <translation>Masking</translation>
    </message>
    <message>
        <source>tooltip CO HSL Sättigung</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>tooltip CO Whitebalance Farbe</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>tooltip EH ColorClouds Maskierung</source>
        <translation>Masking</translation>
    </message>
    <message>
        <source>tooltip EH ColorClouds Radius</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>tooltip EH ColorClouds Stärke</source>
        <translation>Strength</translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseBanding Intensität</source>
        <translation>Intensity</translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseBanding Maskierung</source>
        <translation>Masking</translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseBanding Radius</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseColor Intensität</source>
        <translation>Intensity</translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseColor Maskierung</source>
        <translation>Masking</translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseColor Radius</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseFlatten Intensität</source>
        <translation>Intensity</translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseFlatten Maskierung</source>
        <translation>Masking</translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseFlatten Radius</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseGapfill Glätten</source>
        <translation>Smooth</translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseGapfill Grenzwert</source>
        <translation>Threshold</translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseGapfill Iterationen</source>
        <translation>Iterations</translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseGapfill Maskierung</source>
        <translation>Masking</translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseLumHD Maskierung</source>
        <translation>Masking</translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseLumHD Qualität</source>
        <translation>Quality</translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseLumHD Schärfe</source>
        <translation>Sharpness</translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseLumIterHD Iterationen</source>
        <translation>Iterations</translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseLumIterHD Maskierung</source>
        <translation>Masking</translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseLumIterHD Qualität</source>
        <translation>Quality</translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseLumIterHD Schärfe</source>
        <translation>Sharpness</translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseMedian Maskierung</source>
        <translation>Masking</translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseMedian Schärfe</source>
        <translation>Sharpness</translation>
    </message>
    <message>
        <source>tooltip EH DitherFS Intensität</source>
        <translation>Intensity</translation>
    </message>
    <message>
        <source>tooltip EH GradientSoften Konturen</source>
        <translation>Contours</translation>
    </message>
    <message>
        <source>tooltip EH GradientSoften Maskierung</source>
        <translation>Masking</translation>
    </message>
    <message>
        <source>tooltip EH GradientSoften Qualität</source>
        <translation>Quality</translation>
    </message>
    <message>
        <source>tooltip EH GradientSoften Radius</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>tooltip EH GradientSoften Stärke</source>
        <translation>Strength</translation>
    </message>
    <message>
        <source>tooltip EH HDLumSharpen Maskierung</source>
        <translation>Masking</translation>
    </message>
    <message>
        <source>tooltip EH HDLumSharpen Qualität</source>
        <translation>Quality</translation>
    </message>
    <message>
        <source>tooltip EH HDLumSharpen Stärke</source>
        <translation>Strength</translation>
    </message>
    <message>
        <source>tooltip GE AddFrame Zentrum</source>
        <translation>Center</translation>
    </message>
    <message>
        <source>tooltip GE AddFrame Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>tooltip GE Airbag Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>tooltip GE Airbag Verzerrung</source>
        <translation>Distortion</translation>
    </message>
    <message>
        <source>tooltip GE Airbag Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>tooltip GE ChromaticMove Beugung</source>
        <translation>Diffraction</translation>
    </message>
    <message>
        <source>tooltip GE ChromaticMove Blau</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>tooltip GE ChromaticMove Grün</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>tooltip GE ChromaticMove Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>tooltip GE ChromaticMove Rot</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>tooltip GE HorMirror Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>tooltip GE HorMirror Richtung</source>
        <translation>Direction</translation>
    </message>
    <message>
        <source>tooltip GE Horizon Bogenminuten</source>
        <translation>Arc minutes</translation>
    </message>
    <message>
        <source>tooltip GE Horizon Zentrum</source>
        <translation>Center</translation>
    </message>
    <message>
        <source>tooltip GE Horizon Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>tooltip GE LensCorrection Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>tooltip GE LensCorrection Stärke</source>
        <translation>Strength</translation>
    </message>
    <message>
        <source>tooltip GE Magnet Größe</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>tooltip GE Magnet Stärke</source>
        <translation>Strength</translation>
    </message>
    <message>
        <source>tooltip GE Magnet Zentrum</source>
        <translation>Center</translation>
    </message>
    <message>
        <source>tooltip GE Magnet Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>tooltip GE Perspective Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>tooltip GE Perspective Vertikal</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>tooltip GE Perspective Zentrum</source>
        <translation>Center</translation>
    </message>
    <message>
        <source>tooltip GE Perspective Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>tooltip GE Rotate Twist</source>
        <translation>Twist</translation>
    </message>
    <message>
        <source>tooltip GE Rotate Winkel</source>
        <translation>Angle</translation>
    </message>
    <message>
        <source>tooltip GE Rotate Zentrum</source>
        <translation>Center</translation>
    </message>
    <message>
        <source>tooltip GE Rotate Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>tooltip GE Trapez Horizontal</source>
        <translation>Keystone</translation>
    </message>
    <message>
        <source>tooltip GE Trapez StreckenHorizontal</source>
        <translation>Stretch</translation>
    </message>
    <message>
        <source>tooltip GE Trapez StreckenVertikal</source>
        <translation>Stretch</translation>
    </message>
    <message>
        <source>tooltip GE Trapez Vertikal</source>
        <translation>Keystone</translation>
    </message>
    <message>
        <source>tooltip GE Twirl Größe</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>tooltip GE Twirl Twist</source>
        <translation>Twist</translation>
    </message>
    <message>
        <source>tooltip GE Twirl Zentrum</source>
        <translation>Center</translation>
    </message>
    <message>
        <source>tooltip GE Twirl Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>tooltip GE VerMirror Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>tooltip GE VerMirror Richtung</source>
        <translation>Direction</translation>
    </message>
    <message>
        <source>tooltip Geometry</source>
        <translation>Areas the effect applies to</translation>
    </message>
    <message>
        <source>tooltip LI AddGrain Glättung</source>
        <translation>Smoothing</translation>
    </message>
    <message>
        <source>tooltip CO BleachBypass Stärke</source>
        <translation>Strength</translation>
    </message>
    <message>
        <source>tooltip CO BleachBypass Entfärbung</source>
        <translation>Desaturation</translation>
    </message>
    <message>
        <source>tooltip CO BleachBypass Maskierung</source>
        <translation>Masking</translation>
    </message>
    <message>
        <source>tooltip CO StyleCross Rot</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>tooltip CO StyleCross Grün</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>tooltip CO StyleCross Blau</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>tooltip CO StyleCross Helligkeit</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <source>tooltip CO StyleCross Körnung</source>
        <translation>Grain</translation>
    </message>
    <message>
        <source>tooltip CO StyleCross Vignette</source>
        <translation>Vignette</translation>
    </message>
    <message>
        <source>tooltip CO StyleLomo Intensität</source>
        <translation>Intensity</translation>
    </message>
    <message>
        <source>tooltip CO StyleLomo Helligkeit</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <source>tooltip CO StyleLomo Körnung</source>
        <translation>Grain</translation>
    </message>
    <message>
        <source>tooltip CO StyleLomo Zentrum</source>
        <translation>Centre</translation>
    </message>
    <message>
        <source>tooltip CO StyleHolga Intensität</source>
        <translation>Intensity</translation>
    </message>
    <message>
        <source>tooltip CO StyleHolga Helligkeit</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <source>tooltip CO StyleHolga Körnung</source>
        <translation>Grain</translation>
    </message>
    <message>
        <source>tooltip CO StyleHolga Zentrum</source>
        <translation>Centre</translation>
    </message>
    <message>
        <source>tooltip CO StyleOrton Intensität</source>
        <translation>Intensity</translation>
    </message>
    <message>
        <source>tooltip CO StyleOrton Helligkeit</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <source>tooltip CO StyleOrton Körnung</source>
        <translation>Grain</translation>
    </message>
    <message>
        <source>tooltip CO StyleButtercream Intensität</source>
        <translation>Intensity</translation>
    </message>
    <message>
        <source>tooltip CO StyleButtercream Helligkeit</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <source>tooltip CO StyleButtercream Körnung</source>
        <translation>Grain</translation>
    </message>
    <message>
        <source>tooltip CO StyleButtercream Farbton</source>
        <translation>Hue</translation>
    </message>
    <message>
        <source>tooltip CO StyleLowKey Intensität</source>
        <translation>Intensity</translation>
    </message>
    <message>
        <source>tooltip CO StyleLowKey Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>tooltip CO StyleLowKey Farbe</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>tooltip CO StyleLowKey Glättung</source>
        <translation>Smoothing</translation>
    </message>
    <message>
        <source>tooltip CO StyleHighKey Intensität</source>
        <translation>Intensity</translation>
    </message>
    <message>
        <source>tooltip CO StyleHighKey Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>tooltip CO StyleHighKey Farbe</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>tooltip CO StyleHighKey Glättung</source>
        <translation>Smoothing</translation>
    </message>
    <message>
        <source>tooltip CO StyleHighKey Bleichen</source>
        <translation>Bleaching</translation>
    </message>
    <message>
        <source>tooltip CO StyleInfrared Intensität</source>
        <translation>Intensity</translation>
    </message>
    <message>
        <source>tooltip CO StyleInfrared Helligkeit</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <source>tooltip CO StyleInfrared Körnung</source>
        <translation>Grain</translation>
    </message>
    <message>
        <source>tooltip CO StyleLithPrint Intensität</source>
        <translation>Intensity</translation>
    </message>
    <message>
        <source>tooltip CO StyleLithPrint Helligkeit</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <source>tooltip CO StyleLithPrint Körnung</source>
        <translation>Grain</translation>
    </message>
    <message>
        <source>tooltip CO StyleLithPrint Farbton</source>
        <translation>Hue</translation>
    </message>
    <message>
        <source>tooltip CO StyleDragan Intensität</source>
        <translation>Intensity</translation>
    </message>
    <message>
        <source>tooltip CO StyleDragan Helligkeit</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <source>tooltip CO StyleDragan Detail</source>
        <translation>Detail</translation>
    </message>
    <message>
        <source>tooltip CO StyleDragan Farbe</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>tooltip CO StyleIndianSummer Intensität</source>
        <translation>Intensity</translation>
    </message>
    <message>
        <source>tooltip CO StyleIndianSummer Helligkeit</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <source>tooltip CO StyleIndianSummer Sättigung</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>tooltip CO StyleIndianSummer Körnung</source>
        <translation>Grain</translation>
    </message>
    <message>
        <source>tooltip CO StyleIndianSummer Leuchten</source>
        <translation>Glow</translation>
    </message>
    <message>
        <source>tooltip LI AddGrain Körnung</source>
        <translation>Grain</translation>
    </message>
    <message>
        <source>tooltip LI AddGrain Maskierung</source>
        <translation>Masking</translation>
    </message>
    <message>
        <source>tooltip LI AdjustLuminance Lichter</source>
        <translation>Lights</translation>
    </message>
    <message>
        <source>tooltip LI AdjustLuminance Schatten</source>
        <translation>Shadows</translation>
    </message>
    <message>
        <source>tooltip LI AdjustLuminance dunkleLichter</source>
        <translation>dark lights</translation>
    </message>
    <message>
        <source>tooltip LI AdjustLuminance dunkleMitteltöne</source>
        <translation>dark midtones</translation>
    </message>
    <message>
        <source>tooltip LI AdjustLuminance helleLichter</source>
        <translation>bright lights</translation>
    </message>
    <message>
        <source>tooltip LI AdjustLuminance helleMitteltöne</source>
        <translation>bright midtones</translation>
    </message>
    <message>
        <source>tooltip LI AdjustLuminance helleSchatten</source>
        <translation>bright shadows</translation>
    </message>
    <message>
        <source>tooltip LI AdjustLuminance tiefeSchatten</source>
        <translation>deep shadows</translation>
    </message>
    <message>
        <source>tooltip LI BasicTools GammaKorrektur</source>
        <translation>Gamma correction</translation>
    </message>
    <message>
        <source>tooltip LI BasicTools Helligkeit</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <source>tooltip LI BasicTools Kontrast</source>
        <translation>Contrast</translation>
    </message>
    <message>
        <source>tooltip LI BasicTools Maskierung</source>
        <translation>Masking</translation>
    </message>
    <message>
        <source>tooltip LI GradationLagrange Gradationskurve</source>
        <translation>Tone curve</translation>
    </message>
    <message>
        <source>tooltip LI LightShadow Lichterabschneiden</source>
        <translation>Clip lights</translation>
    </message>
    <message>
        <source>tooltip LI LightShadow Lichteranpassen</source>
        <translation>Adjust lights</translation>
    </message>
    <message>
        <source>tooltip LI LightShadow Schattenabschneiden</source>
        <translation>Clip shadows</translation>
    </message>
    <message>
        <source>tooltip LI LightShadow Schattenanpassen</source>
        <translation>Adjust shadows</translation>
    </message>
    <message>
        <source>tooltip LI LocalContrast Maskierung</source>
        <translation>Masking</translation>
    </message>
    <message>
        <source>tooltip LI LocalContrast Radius</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>tooltip LI LocalContrast Stärke</source>
        <translation>Strength</translation>
    </message>
    <message>
        <source>tooltip LI SoftContrast Glättung</source>
        <translation>Smoothing</translation>
    </message>
    <message>
        <source>tooltip LI SoftContrast Maskierung</source>
        <translation>Masking</translation>
    </message>
    <message>
        <source>tooltip LI SoftContrast Stärke</source>
        <translation>Strength</translation>
    </message>
    <message>
        <source>tooltip LI SoftDetail Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>tooltip LI SoftDetail Glättung</source>
        <translation>Smoothing</translation>
    </message>
    <message>
        <source>tooltip LI SoftDetail Maskierung</source>
        <translation>Masking</translation>
    </message>
    <message>
        <source>tooltip LI StructureFirework Farbton</source>
        <translation>Hue</translation>
    </message>
    <message>
        <source>tooltip LI StructureFirework Größe</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>tooltip LI StructureFirework Intensität</source>
        <translation>Intensity</translation>
    </message>
    <message>
        <source>tooltip LI StructureFirework Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>tooltip LI StructureFirework Sättigung</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>tooltip LI StructureFirework Typ</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>tooltip LI StructureFirework Winkel</source>
        <translation>Angle</translation>
    </message>
    <message>
        <source>tooltip LI StructureFirework Zufall</source>
        <translation>Randomness</translation>
    </message>
    <message>
        <source>tooltip LI StructureLight Farbton</source>
        <translation>Hue</translation>
    </message>
    <message>
        <source>tooltip LI StructureLight Intensität</source>
        <translation>Intensity</translation>
    </message>
    <message>
        <source>tooltip LI StructureLight Maskierung</source>
        <translation>Masking</translation>
    </message>
    <message>
        <source>tooltip LI StructureLight Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>tooltip LI StructureLight Sättigung</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>tooltip LI StructureLight Typ</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>tooltip LI StructureSpot Farbton</source>
        <translation>Hue</translation>
    </message>
    <message>
        <source>tooltip LI StructureSpot Größe</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>tooltip LI StructureSpot Intensität</source>
        <translation>Intensity</translation>
    </message>
    <message>
        <source>tooltip LI StructureSpot Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>tooltip LI StructureSpot Sättigung</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>tooltip LI StructureSpot Typ</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>tooltip LI StructureSpot Winkel</source>
        <translation>Angle</translation>
    </message>
    <message>
        <source>tooltip LI StructureTone Farbton</source>
        <translation>Hue</translation>
    </message>
    <message>
        <source>tooltip LI StructureTone Intensität</source>
        <translation>Intensity</translation>
    </message>
    <message>
        <source>tooltip LI StructureTone Lichter</source>
        <translation>Lights</translation>
    </message>
    <message>
        <source>tooltip LI StructureTone Maskierung</source>
        <translation>Masking</translation>
    </message>
    <message>
        <source>tooltip LI StructureTone Schatten</source>
        <translation>Shadows</translation>
    </message>
    <message>
        <source>tooltip LI StructureTone Sättigung</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>tooltip LI StructureTone Typ</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>tooltip LI StructureTone Winkel</source>
        <translation>Angle</translation>
    </message>
    <message>
        <source>tooltip LI manualbwpoint Schwarzpunkt</source>
        <translation>Black point</translation>
    </message>
    <message>
        <source>tooltip LI manualbwpoint Weißpunkt</source>
        <translation>White point</translation>
    </message>
    <message>
        <source>tooltip LayerEffekt Combo</source>
        <translation>Layer blend mode and opacity of the effect</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAddFrame</source>
        <translation>Shrink subject</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAddGrain</source>
        <translation>Add grain</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAddReflector</source>
        <translation>AddReflector</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAdjustHSL</source>
        <translation>AdjustHSL</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAdjustLuminance</source>
        <translation>Adjust tonal values</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAirBubbles</source>
        <translation>Air bubbles</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAirbag</source>
        <translation>Airbag</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAnalogGrain</source>
        <translation>AnalogGrain</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelArtworkEnhance</source>
        <translation>ArtworkEnhance</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAutoRGBTransform</source>
        <translation>AutoRGBTransform</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBWcorrection</source>
        <translation>BWcorrection</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBalanceChroma</source>
        <translation>Balance chrominance</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBasicTools</source>
        <translation>Brightness contrast gamma</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBlackWhite</source>
        <translation>BlackWhite</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBleachBypass</source>
        <translation>BleachBypass</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBokehBlur</source>
        <translation>BokehBlur</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBokehLight</source>
        <translation>BokehLight</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBorder</source>
        <translation>Border</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBubble</source>
        <translation>Bubble</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelC64</source>
        <translation>C64</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelCenterLight</source>
        <translation>CenterLight</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChalkPaint</source>
        <translation>Chalk drawing</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChannelSmooth</source>
        <translation>ChannelSmooth</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChromaticAberration</source>
        <translation>correct chromatic aberrations</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChromaticMove</source>
        <translation>Chromatic shift</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChromaticZoom</source>
        <translation>ChromaticZoom</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorBalance</source>
        <translation>Color balance</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorClouds</source>
        <translation>Denoise color blotches</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorContrast</source>
        <translation>ColorContrast</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorEnhance</source>
        <translation>ColorEnhance</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorExchange</source>
        <translation>ColorExchange</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorFilter</source>
        <translation>ColorFilter</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorGradation</source>
        <translation>ColorGradation</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorIntensity</source>
        <translation>Color luminosity</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorLightShadow</source>
        <translation>Tint lights/shadows</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorMix</source>
        <translation>ColorMix</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorPalette</source>
        <translation>ColorPalette</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorPencilPaint</source>
        <translation>Colored pencil drawing</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorSmooth</source>
        <translation>Hue blur</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorSolarize</source>
        <translation>Solarize</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorTemperature</source>
        <translation>Color temperature</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorTint</source>
        <translation>ColorTint</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorVibrance</source>
        <translation>ColorVibrance</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelComicPaint</source>
        <translation>Comic style</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelCubify</source>
        <translation>Cubes</translation>
    </message>
    <message>
        <source>tooltip AR Cubify Size</source>
        <translation>Edge length of the cubes</translation>
    </message>
    <message>
        <source>tooltip AR Cubify Transparenz</source>
        <translation>How much of the photo shows through the cubes</translation>
    </message>
    <message>
        <source>tooltip AR Cubify Rand</source>
        <translation>Width of the gaps between the cubes</translation>
    </message>
    <message>
        <source>tooltip AR Cubify gradation</source>
        <translation>Where the cubes appear, by the brightness of the photo</translation>
    </message>
    <message>
        <source>Rand</source>
        <translation>Edge</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDaytime</source>
        <translation>Daytime</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseAverage</source>
        <translation>Denoise</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseBanding</source>
        <translation>Denoise (banding)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseColor</source>
        <translation>Denoise (color)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseFlatten</source>
        <translation>Denoise (smooth areas)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseGapfill</source>
        <translation>Denoise (gap fill)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseHD</source>
        <translation>DeNoiseHD</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseIterative</source>
        <translation>Denoise (iterative)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseLumHD</source>
        <translation>Denoise luminance (HD)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseLumIterHD</source>
        <translation>Denoise luminance (HD iter)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseLumUHD</source>
        <translation>Denoise luminance (UHD)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseMedian</source>
        <translation>Denoise (median)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseMinMax</source>
        <translation>Denoise (min-max)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseRecover</source>
        <translation>Restore details</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseVariance</source>
        <translation>Denoise (variance)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDilate</source>
        <translation>Dilate</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDirBlur</source>
        <translation>DirBlur</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDirSharpen</source>
        <translation>DirSharpen</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDissolve</source>
        <translation>Dissolve</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDitherFS</source>
        <translation>Dither (Floyd Steinberg)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDoppler</source>
        <translation>Doppler</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDynamicLuminance</source>
        <translation>DynamicLuminance</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelEnhance</source>
        <translation>Enhance</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelErode</source>
        <translation>Erode</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFaultExposure</source>
        <translation>Exposure error</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFire</source>
        <translation>Fire</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFlags</source>
        <translation>Flags</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFlash</source>
        <translation>Lightning bolt along a line</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFlattenLuminance</source>
        <translation>Flatten brightness</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFluidKirlian</source>
        <translation>FluidKirlian</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFocus</source>
        <translation>Focus</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFotoMosaik</source>
        <translation>Photo mosaic</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFractalGrain</source>
        <translation>FractalGrain</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGammaColor</source>
        <translation>GammaColor</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGaussAura</source>
        <translation>GaussAura</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGaussSmooth</source>
        <translation>GaussSmooth</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGlasStruct</source>
        <translation>GlasStruct</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGradationLagrange</source>
        <translation>Tone curve</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGradientHDSharpen</source>
        <translation>GradientHDSharpen</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGradientSharpen</source>
        <translation>GradientSharpen</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGradientSoften</source>
        <translation>Denoise (soften)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGreyscale</source>
        <translation>Grayscale</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHDLumSharpen</source>
        <translation>Sharpen luminance (HD)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHDSharpen</source>
        <translation>Sharpen chrominance (HD)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHSL</source>
        <translation>Hue saturation exposure</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHWMotiv</source>
        <translation>Motifs (Halloween)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHalftone</source>
        <translation>Halftone</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHatching</source>
        <translation>Hatching</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHighlightRecover</source>
        <translation>HighlightRecover</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHistogramEqualize</source>
        <translation>HistogramEqualize</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHorMirror</source>
        <translation>Mirror left-right</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHorizon</source>
        <translation>Level horizon</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHueExpose</source>
        <translation>HueExpose</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHueShift</source>
        <translation>HueShift</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelImageBloom</source>
        <translation>ImageBloom</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelImageSmooth</source>
        <translation>edge-preserving blur</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelInvSinCity</source>
        <translation>Sin City Invers</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelKaleidoskop</source>
        <translation>Kaleidoscope</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelKernelSharpen</source>
        <translation>KernelSharpen</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelKirlian</source>
        <translation>Kirlian</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLensCorrection</source>
        <translation>Lens correction</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLensFlare</source>
        <translation>LensFlare</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLensGlow</source>
        <translation>LensGlow</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightBorder</source>
        <translation>Light frame</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightPaint</source>
        <translation>Light drawing</translation>
    </message>
    <message>
        <source>Lichtzeichnung</source>
        <translation>Light drawing</translation>
    </message>
    <message>
        <source>tooltip AR LightPaint Intensität</source>
        <translation>Brightness of the light along the edges</translation>
    </message>
    <message>
        <source>tooltip AR LightPaint Kontrast</source>
        <translation>How distinct an edge must be to glow</translation>
    </message>
    <message>
        <source>tooltip LI LightPaint Sättigung</source>
        <translation>Colour saturation of the light</translation>
    </message>
    <message>
        <source>tooltip AR LightPaint Glätten</source>
        <translation>How far the glow spreads around the edges</translation>
    </message>
    <message>
        <source>tooltip AR LightPaint Blenden</source>
        <translation>How much of the photo stays under the light</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightShadow</source>
        <translation>Adjust lights/shadows</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightTuner</source>
        <translation>LightTuner</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLocalContour</source>
        <translation>LocalContour</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLocalContrast</source>
        <translation>Local Contrast</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLocalWhitebalance</source>
        <translation>LocalWhitebalance</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLogColorGradation</source>
        <translation>LogColorGradation</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLogGradationLagrange</source>
        <translation>LogGradationLagrange</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLuminanceContrast</source>
        <translation>LuminanceContrast</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMagnet</source>
        <translation>Magnet</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMandelbrot</source>
        <translation>Mandelbrot</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelManualRGBpoint</source>
        <translation>ManualRGBpoint</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskDeNoiseLumHD</source>
        <translation>MaskDeNoiseLumHD</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskHDLumSharpen</source>
        <translation>Mask sharpen luminance (HD)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskLocalContrast</source>
        <translation>MaskLocalContrast</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMoon</source>
        <translation>Moon</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMotiv</source>
        <translation>Motifs (football)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelNegative</source>
        <translation>Negative</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelNeonLight</source>
        <translation>NeonLight</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelOelbild</source>
        <translation>Baroque painting</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelOilpaint</source>
        <translation>Oil painting</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelOriginalBlend</source>
        <translation>OriginalBlend</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelOrnament</source>
        <translation>Ornament</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPaintbrush</source>
        <translation>Brush strokes</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPainting</source>
        <translation>Brush drawing</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPencilPaint</source>
        <translation>Pencil drawing</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPerspective</source>
        <translation>Correct perspective</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPlastics</source>
        <translation>Foil</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPointilize</source>
        <translation>Pointilize</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPolarLight</source>
        <translation>Aurora</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPolfilter</source>
        <translation>Polarizing filter</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPolygonize</source>
        <translation>Polygonize</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPopart</source>
        <translation>Pop-Art</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPosterize</source>
        <translation>Posterize</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPsycho</source>
        <translation>Psychedelic</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRGBTransform</source>
        <translation>RGBTransform</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRadialBlur</source>
        <translation>RadialBlur</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRain</source>
        <translation>Rain</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRedEyes</source>
        <translation>RedEyes</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelReduceFog</source>
        <translation>Reduce haze</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelReflection</source>
        <translation>Water reflection below a horizon</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRegenbogen</source>
        <translation>Rainbow</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRemoveArtifacts</source>
        <translation>Reduce artifacts</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRotate</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSepia</source>
        <translation>Sepia</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSharpen</source>
        <translation>Sharpen</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSigmoidColor</source>
        <translation>SigmoidColor</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSinCity</source>
        <translation>Sin City</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSkySmooth</source>
        <translation>Denoise sky</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSmoke</source>
        <translation>Smoke</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSnow</source>
        <translation>Snow</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoapBubbles</source>
        <translation>Soap bubbles</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftBorderlight</source>
        <translation>SoftBorderlight</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftContour</source>
        <translation>SoftContour</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftContrast</source>
        <translation>Soft contrast</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftDetail</source>
        <translation>Soft details</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftKirlian</source>
        <translation>SoftKirlian</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftRGBContrast</source>
        <translation>SoftRGBContrast</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftRelief</source>
        <translation>Soft relief</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStars</source>
        <translation>Starry sky</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureCloth</source>
        <translation>Structure (fabrics)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureCrack</source>
        <translation>Structure (cracks)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureDouble</source>
        <translation>Structure (double exposure)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureDust</source>
        <translation>Structure (dust)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureFilmframe</source>
        <translation>Structure (film frame)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureFirework</source>
        <translation>Structure (fireworks)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureGlow</source>
        <translation>Structure (glow)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureLight</source>
        <translation>Structure (light)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureLinen</source>
        <translation>Structure (linen)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureMetal</source>
        <translation>Structure (metals)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructurePaper</source>
        <translation>Structure (paper)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureProjection</source>
        <translation>Structure (projection)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructurePuzzle</source>
        <translation>Structure (puzzle)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureSpot</source>
        <translation>Structure (spot)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureStone</source>
        <translation>Structure (stone)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureTone</source>
        <translation>Structure (toning)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureVignette</source>
        <translation>Structure (vignette)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureWave</source>
        <translation>Structure (waves)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleButtercream</source>
        <translation>StyleButtercream</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleCross</source>
        <translation>StyleCross</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleDragan</source>
        <translation>StyleDragan</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleHighKey</source>
        <translation>StyleHighKey</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleHolga</source>
        <translation>StyleHolga</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleIndianSummer</source>
        <translation>StyleIndianSummer</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleInfrared</source>
        <translation>StyleInfrared</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleLithPrint</source>
        <translation>StyleLithPrint</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleLomo</source>
        <translation>StyleLomo</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleLowKey</source>
        <translation>StyleLowKey</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleOrton</source>
        <translation>StyleOrton</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMconstgradlum</source>
        <translation>Tone mapping constant gradient</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMfattal</source>
        <translation>Tone mapping Fattal</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMgradlum</source>
        <translation>Tone mapping gradient luminance</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMlummeangrad</source>
        <translation>Tone mapping mean gradient</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMmeandiff</source>
        <translation>Tone mapping surreal</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMmeanexp</source>
        <translation>Tone mapping mean exponent</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMmeanlin</source>
        <translation>Tone mapping quotient</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMmeanlog</source>
        <translation>Tone mapping mean</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMsigmoid</source>
        <translation>Tone mapping sigmoid</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelThemeMosaik</source>
        <translation>Photo theme mosaic</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTiltColor</source>
        <translation>TiltColor</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTiltFog</source>
        <translation>Fog</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTiltGamma</source>
        <translation>TiltGamma</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTiltShift</source>
        <translation>TiltShift</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelToneCalibrate</source>
        <translation>ToneCalibrate</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTrapez</source>
        <translation>Correct keystone</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTwirl</source>
        <translation>Swirl</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelUHDLumSharpen</source>
        <translation>Sharpen luminance (UHD)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelUnderWater</source>
        <translation>Under water</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelVeilingGlare</source>
        <translation>VeilingGlare</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelVerMirror</source>
        <translation>Mirror top-bottom</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelVignette</source>
        <translation>Vignette</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWarp</source>
        <translation>Warp</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWaveDistort</source>
        <translation>WaveDistort</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWaxPaint</source>
        <translation>Wax picture</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWeighedBW</source>
        <translation>WeighedBW</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWeighedRGB</source>
        <translation>WeighedRGB</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWhitebalance</source>
        <translation>manual white balance</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelYeartime</source>
        <translation>Yeartime</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelautomaticbwpoint</source>
        <translation>automaticbwpoint</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelmanualbwpoint</source>
        <translation>manual black/white point</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelpercentbwpoint</source>
        <translation>percentbwpoint</translation>
    </message>
    <message>
        <source>tooltip SM ColorSmooth Farbton</source>
        <translation>Hue</translation>
    </message>
    <message>
        <source>tooltip SM ColorSmooth Radius</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>tooltip SM ColorSmooth Schärfe</source>
        <translation>Sharpness</translation>
    </message>
    <message>
        <source>tooltip SM ImageSmooth Maskierung</source>
        <translation>Masking</translation>
    </message>
    <message>
        <source>tooltip SM ImageSmooth Radius</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>tooltip SM ImageSmooth Schärfe</source>
        <translation>Sharpness</translation>
    </message>
    <message>
        <source>tooltip TM Intensität</source>
        <translation>Intensity</translation>
    </message>
    <message>
        <source>tooltip TM Lichtkompression</source>
        <translation>Light compression</translation>
    </message>
    <message>
        <source>tooltip TM Makrodetail</source>
        <translation>Macro detail</translation>
    </message>
    <message>
        <source>tooltip TM Maskierung</source>
        <translation>Masking</translation>
    </message>
    <message>
        <source>tooltip TM Mikrodetail</source>
        <translation>Micro detail</translation>
    </message>
    <message>
        <source>tooltip TM Radius</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>unten</source>
        <translation>bottom</translation>
    </message>
    <message>
        <source>viele</source>
        <translation>many</translation>
    </message>
    <message>
        <source>warm</source>
        <translation>warm</translation>
    </message>
    <message>
        <source>weich</source>
        <translation>soft</translation>
    </message>
    <message>
        <source>weiß</source>
        <translation>white</translation>
    </message>
    <message>
        <source>wenige</source>
        <translation>few</translation>
    </message>
    <message>
        <source>zunehmend</source>
        <translation>increasing</translation>
    </message>
    <message>
        <source>Artefakte</source>
        <translation>Artifacts</translation>
    </message>
    <message>
        <source>Bewegungsunschärfe reduzieren</source>
        <translation>Reduce motion blur</translation>
    </message>
    <message>
        <source>Color Contrast</source>
        <translation>Color contrast</translation>
    </message>
    <message>
        <source>Farbkorrektur</source>
        <translation>Color correction</translation>
    </message>
    <message>
        <source>Local Contour</source>
        <translation>Local contour</translation>
    </message>
    <message>
        <source>Rauschreduktion</source>
        <translation>Noise reduction</translation>
    </message>
    <message>
        <source>Schärfen</source>
        <translation>Sharpen</translation>
    </message>
    <message>
        <source>Veiling Glare</source>
        <translation>Veiling glare</translation>
    </message>
    <message>
        <source>adaptive Bildschärfe</source>
        <translation>Adaptive sharpness</translation>
    </message>
    <message>
        <source>tooltip EH DirSharpen Maskierung</source>
        <translation>Masking</translation>
    </message>
    <message>
        <source>tooltip EH DirSharpen Richtung</source>
        <translation>Direction</translation>
    </message>
    <message>
        <source>tooltip EH DirSharpen Stärke</source>
        <translation>Strength</translation>
    </message>
    <message>
        <source>tooltip EH GradientSharpen Artefakte</source>
        <translation>Artifacts</translation>
    </message>
    <message>
        <source>tooltip EH GradientSharpen Farbkorrektur</source>
        <translation>Color correction</translation>
    </message>
    <message>
        <source>tooltip EH GradientSharpen Glättung</source>
        <translation>Smoothing</translation>
    </message>
    <message>
        <source>tooltip EH GradientSharpen Radius</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>tooltip EH GradientSharpen Rauschreduktion</source>
        <translation>Noise reduction</translation>
    </message>
    <message>
        <source>tooltip EH GradientSharpen Stärke</source>
        <translation>Strength</translation>
    </message>
    <message>
        <source>tooltip EH Sharpen Maskierung</source>
        <translation>Masking</translation>
    </message>
    <message>
        <source>tooltip EH Sharpen Stärke</source>
        <translation>Strength</translation>
    </message>
    <message>
        <source>tooltip LI ColorContrast Maskierung</source>
        <translation>Masking</translation>
    </message>
    <message>
        <source>tooltip LI ColorContrast Radius</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>tooltip LI ColorContrast Stärke</source>
        <translation>Strength</translation>
    </message>
    <message>
        <source>tooltip LI LocalContour Maskierung</source>
        <translation>Masking</translation>
    </message>
    <message>
        <source>tooltip LI LocalContour Radius</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>tooltip LI LocalContour Stärke</source>
        <translation>Strength</translation>
    </message>
    <message>
        <source>tooltip LI VeilingGlare Maskierung</source>
        <translation>Masking</translation>
    </message>
    <message>
        <source>tooltip LI VeilingGlare Radius</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>tooltip LI VeilingGlare Stärke</source>
        <translation>Strength</translation>
    </message>
    <message>
        <source>viel</source>
        <translation>much</translation>
    </message>
    <message>
        <source>wenig</source>
        <translation>little</translation>
    </message>
    <message>
        <source>automatischer Schwarz/Weißpunkt</source>
        <translation>Automatic black and white point</translation>
    </message>
    <message>
        <source>Kantenverstärker</source>
        <translation>Edge enhancer</translation>
    </message>
    <message>
        <source>Farbton Kantenverstärker</source>
        <translation>Hue edge enhancer</translation>
    </message>
    <message>
        <source>künstlerischer Kantenverstärker</source>
        <translation>Artistic edge enhancer</translation>
    </message>
    <message>
        <source>Schärfen HD Gradient</source>
        <translation>Sharpen HD gradient</translation>
    </message>
    <message>
        <source>tooltip EH Enhance Radius</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>tooltip EH Enhance Makrodetail</source>
        <translation>Macro detail</translation>
    </message>
    <message>
        <source>tooltip EH Enhance Mikrodetail</source>
        <translation>Micro detail</translation>
    </message>
    <message>
        <source>tooltip EH Enhance Maskierung</source>
        <translation>Masking</translation>
    </message>
    <message>
        <source>tooltip EH ColorEnhance Radius</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>tooltip EH ColorEnhance Makrodetail</source>
        <translation>Macro detail</translation>
    </message>
    <message>
        <source>tooltip EH ColorEnhance Mikrodetail</source>
        <translation>Micro detail</translation>
    </message>
    <message>
        <source>tooltip EH ColorEnhance Farbton</source>
        <translation>Hue</translation>
    </message>
    <message>
        <source>tooltip AR ArtworkEnhance Radius</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>tooltip AR ArtworkEnhance Detail</source>
        <translation>Detail</translation>
    </message>
    <message>
        <source>tooltip EH GradientHDSharpen Radius</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>tooltip EH GradientHDSharpen Konturen</source>
        <translation>Contours</translation>
    </message>
    <message>
        <source>tooltip EH GradientHDSharpen Stärke</source>
        <translation>Strength</translation>
    </message>
    <message>
        <source>tooltip EH GradientHDSharpen Qualität</source>
        <translation>Quality</translation>
    </message>
    <message>
        <source>tooltip EH GradientHDSharpen Maskierung</source>
        <translation>Masking</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>Detail</translation>
    </message>
    <message>
        <source>Vignettierung</source>
        <translation>Vignetting</translation>
    </message>
    <message>
        <source>tooltip LI Vignette Intensität</source>
        <translation>Intensity</translation>
    </message>
    <message>
        <source>tooltip LI Vignette Schärfe</source>
        <translation>Sharpness</translation>
    </message>
    <message>
        <source>Seitenverhältnis</source>
        <translation>Aspect ratio</translation>
    </message>
    <message>
        <source>tooltip LI Vignette Seitenverhältnis</source>
        <translation>Aspect ratio</translation>
    </message>
    <message>
        <source>Kreis</source>
        <translation>Circle</translation>
    </message>
    <message>
        <source>Motiv</source>
        <translation>Subject</translation>
    </message>
    <message>
        <source>tooltip LI Vignette Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>tooltip LI Vignette Farbton</source>
        <translation>Tint</translation>
    </message>
    <message>
        <source>Zentrum belichten</source>
        <translation>Expose center</translation>
    </message>
    <message>
        <source>Mitte</source>
        <translation>Center</translation>
    </message>
    <message>
        <source>tooltip LI CenterLight Mitte</source>
        <translation>Center</translation>
    </message>
    <message>
        <source>Ränder</source>
        <translation>Edges</translation>
    </message>
    <message>
        <source>tooltip LI CenterLight Ränder</source>
        <translation>Edges</translation>
    </message>
    <message>
        <source>Aspekt</source>
        <translation>Aspect</translation>
    </message>
    <message>
        <source>tooltip LI CenterLight Aspekt</source>
        <translation>Aspect</translation>
    </message>
    <message>
        <source>tooltip LI CenterLight Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Helligkeitsverlauf</source>
        <translation>Brightness gradient</translation>
    </message>
    <message>
        <source>tooltip LI TiltGamma Helligkeit</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <source>Weichheit</source>
        <translation>Softness</translation>
    </message>
    <message>
        <source>tooltip LI TiltGamma Weichheit</source>
        <translation>Softness</translation>
    </message>
    <message>
        <source>tooltip LI TiltGamma Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Farbverlauf</source>
        <translation>Color gradient</translation>
    </message>
    <message>
        <source>Breite</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>tooltip CO TiltColor Breite</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>tooltip CO TiltColor Intensität</source>
        <translation>Intensity</translation>
    </message>
    <message>
        <source>tooltip CO TiltColor Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>tooltip CO TiltColor Farbton</source>
        <translation>Tint</translation>
    </message>
    <message>
        <source>Lichttuner</source>
        <translation>Light tuner</translation>
    </message>
    <message>
        <source>tooltip LI LightTuner Radius</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>Lichtschärfe</source>
        <translation>Light sharpness</translation>
    </message>
    <message>
        <source>tooltip LI LightTuner Lichtschärfe</source>
        <translation>Light sharpness</translation>
    </message>
    <message>
        <source>tooltip LI LightTuner Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Foto-Reflektor</source>
        <translation>Photo reflector</translation>
    </message>
    <message>
        <source>tooltip CO AddReflector Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>tooltip CO AddReflector Farbe</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Luminanz Kontrast</source>
        <translation>Luminance contrast</translation>
    </message>
    <message>
        <source>tooltip LI LuminanceContrast Stärke</source>
        <translation>Strength</translation>
    </message>
    <message>
        <source>tooltip LI LuminanceContrast Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>tooltip LI LuminanceContrast Helligkeit</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <source>tooltip LI LuminanceContrast Maskierung</source>
        <translation>Masking</translation>
    </message>
    <message>
        <source>Spitzlichter wiederherstellen</source>
        <translation>Recover highlights</translation>
    </message>
    <message>
        <source>tooltip LI HighlightRecover Stärke</source>
        <translation>Strength</translation>
    </message>
    <message>
        <source>tooltip LI HighlightRecover Glättung</source>
        <translation>Smoothing</translation>
    </message>
    <message>
        <source>tooltip LI HighlightRecover Kontrast</source>
        <translation>Contrast</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>Weiche Kontur</source>
        <translation>Soft contour</translation>
    </message>
    <message>
        <source>tooltip LI SoftContour Glättung</source>
        <translation>Smoothing</translation>
    </message>
    <message>
        <source>tooltip LI SoftContour Stärke</source>
        <translation>Strength</translation>
    </message>
    <message>
        <source>tooltip LI SoftContour Maskierung</source>
        <translation>Masking</translation>
    </message>
    <message>
        <source>Randlicht-Verteilung</source>
        <translation>Border light distribution</translation>
    </message>
    <message>
        <source>tooltip LI SoftBorderlight Glättung</source>
        <translation>Smoothing</translation>
    </message>
    <message>
        <source>tooltip LI SoftBorderlight Stärke</source>
        <translation>Strength</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>tooltip LI SoftBorderlight Links</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>Rechts</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>tooltip LI SoftBorderlight Rechts</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>Oben</source>
        <translation>Top</translation>
    </message>
    <message>
        <source>tooltip LI SoftBorderlight Oben</source>
        <translation>Top</translation>
    </message>
    <message>
        <source>Unten</source>
        <translation>Bottom</translation>
    </message>
    <message>
        <source>tooltip LI SoftBorderlight Unten</source>
        <translation>Bottom</translation>
    </message>
    <message>
        <source>tooltip LI SoftBorderlight Maskierung</source>
        <translation>Masking</translation>
    </message>
    <message>
        <source>Chromatische Korrektur</source>
        <translation>Chromatic correction</translation>
    </message>
    <message>
        <source>Beugung Grün</source>
        <translation>Diffraction green</translation>
    </message>
    <message>
        <source>tooltip CO ChromaticZoom Beugung Grün</source>
        <translation>Diffraction green</translation>
    </message>
    <message>
        <source>Beugung Blau</source>
        <translation>Diffraction blue</translation>
    </message>
    <message>
        <source>tooltip CO ChromaticZoom Beugung Blau</source>
        <translation>Diffraction blue</translation>
    </message>
    <message>
        <source>Beugung Rot</source>
        <translation>Diffraction red</translation>
    </message>
    <message>
        <source>tooltip CO ChromaticZoom Beugung Rot</source>
        <translation>Diffraction red</translation>
    </message>
    <message>
        <source>tooltip CO ChromaticZoom Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>tooltip CO ChromaticZoom Zentrum</source>
        <translation>Center</translation>
    </message>
    <message>
        <source>automatischer lokaler Weißabgleich</source>
        <translation>automatic local white balance</translation>
    </message>
    <message>
        <source>tooltip CO LocalWhitebalance Radius</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>tooltip CO LocalWhitebalance Stärke</source>
        <translation>Strength</translation>
    </message>
    <message>
        <source>Verwacklungen reduzieren</source>
        <translation>Reduce camera shake</translation>
    </message>
    <message>
        <source>Erosion</source>
        <translation>Erosion</translation>
    </message>
    <message>
        <source>Dilatation</source>
        <translation>Dilation</translation>
    </message>
    <message>
        <source>Verwacklung</source>
        <translation>Camera shake</translation>
    </message>
    <message>
        <source>Lum.</source>
        <translation>Lum.</translation>
    </message>
    <message>
        <source>Gradient</source>
        <translation>Gradient</translation>
    </message>
    <message>
        <source>tooltip EH KernelSharpen Verwacklung</source>
        <translation>Size of the camera shake to remove</translation>
    </message>
    <message>
        <source>tooltip EH KernelSharpen Typ</source>
        <translation>Estimate the blur from the luminance or from the edges</translation>
    </message>
    <message>
        <source>tooltip EH KernelSharpen Stärke</source>
        <translation>Strength</translation>
    </message>
    <message>
        <source>tooltip EH KernelSharpen Feinheit</source>
        <translation>Fineness of the steps</translation>
    </message>
    <message>
        <source>tooltip EH KernelSharpen Qualität</source>
        <translation>Quality of the estimate</translation>
    </message>
    <message>
        <source>tooltip EH KernelSharpen Artefakte</source>
        <translation>Artifacts</translation>
    </message>
    <message>
        <source>tooltip EH KernelSharpen Rauschreduktion</source>
        <translation>Noise reduction</translation>
    </message>
    <message>
        <source>tooltip EH Erode Qualität</source>
        <translation>Number of passes</translation>
    </message>
    <message>
        <source>tooltip EH Erode Schärfe</source>
        <translation>Sharpness</translation>
    </message>
    <message>
        <source>tooltip EH Erode Maskierung</source>
        <translation>Masking</translation>
    </message>
    <message>
        <source>tooltip EH Dilate Qualität</source>
        <translation>Number of passes</translation>
    </message>
    <message>
        <source>tooltip EH Dilate Schärfe</source>
        <translation>Sharpness</translation>
    </message>
    <message>
        <source>tooltip EH Dilate Maskierung</source>
        <translation>Masking</translation>
    </message>
    <message>
        <source>tooltip EH Doppler Qualität</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>tooltip EH Doppler Schärfe</source>
        <translation>Sharpness</translation>
    </message>
    <message>
        <source>tooltip EH Doppler Maskierung</source>
        <translation>Masking</translation>
    </message>
    <message>
        <source>Farbdynamik</source>
        <translation>Color vibrance</translation>
    </message>
    <message>
        <source>Dynamik</source>
        <translation>Vibrance</translation>
    </message>
    <message>
        <source>tooltip CO ColorVibrance Dynamik</source>
        <translation>Vibrance</translation>
    </message>
    <message>
        <source>tooltip CO ColorVibrance Maskierung</source>
        <translation>Masking</translation>
    </message>
    <message>
        <source>11</source>
        <translation>11</translation>
    </message>
    <message>
        <source>nein</source>
        <translation>no</translation>
    </message>
    <message>
        <source>ja</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>Maske glätten</source>
        <translation>Smooth mask</translation>
    </message>
    <message>
        <source>Luminanz addieren</source>
        <translation>Add luminance</translation>
    </message>
    <message>
        <source>Maske invertieren</source>
        <translation>Invert mask</translation>
    </message>
    <message>
        <source>Maske anzeigen</source>
        <translation>Show mask</translation>
    </message>
    <message>
        <source>tooltip EH UHDLumSharpen Stärke</source>
        <translation>Strength</translation>
    </message>
    <message>
        <source>tooltip EH UHDLumSharpen Qualität</source>
        <translation>Quality</translation>
    </message>
    <message>
        <source>tooltip EH UHDLumSharpen Maskierung</source>
        <translation>Masking</translation>
    </message>
    <message>
        <source>tooltip EH HDSharpen Stärke</source>
        <translation>Strength</translation>
    </message>
    <message>
        <source>tooltip EH HDSharpen Qualität</source>
        <translation>Quality</translation>
    </message>
    <message>
        <source>tooltip EH HDSharpen Maskierung</source>
        <translation>Masking</translation>
    </message>
    <message>
        <source>tooltip EH MaskHDLumSharpen Stärke</source>
        <translation>Strength</translation>
    </message>
    <message>
        <source>tooltip EH MaskHDLumSharpen Qualität</source>
        <translation>Quality</translation>
    </message>
    <message>
        <source>tooltip EH MaskHDLumSharpen Maskierung</source>
        <translation>Masking</translation>
    </message>
    <message>
        <source>tooltip EH MaskHDLumSharpen Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>tooltip EH MaskHDLumSharpen MaskeGlätten</source>
        <translation>Smooth mask</translation>
    </message>
    <message>
        <source>tooltip EH MaskHDLumSharpen LuminanzAddieren</source>
        <translation>Add luminance</translation>
    </message>
    <message>
        <source>tooltip EH MaskHDLumSharpen MaskeInvertieren</source>
        <translation>Invert mask</translation>
    </message>
    <message>
        <source>tooltip EH MaskHDLumSharpen MaskeAnzeigen</source>
        <translation>Show mask</translation>
    </message>
    <message>
        <source>Farbtöne anpassen</source>
        <translation>Shift hues</translation>
    </message>
    <message>
        <source>Violett</source>
        <translation>Violet</translation>
    </message>
    <message>
        <source>Farbtöne belichten</source>
        <translation>Expose hues</translation>
    </message>
    <message>
        <source>Farbpalette</source>
        <translation>Color palette</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>Himmelblau</source>
        <translation>Sky blue</translation>
    </message>
    <message>
        <source>Königsblau</source>
        <translation>Royal blue</translation>
    </message>
    <message>
        <source>Lila</source>
        <translation>Purple</translation>
    </message>
    <message>
        <source>Farbton korrigieren</source>
        <translation>Correct hue</translation>
    </message>
    <message>
        <source>Toleranz</source>
        <translation>Tolerance</translation>
    </message>
    <message>
        <source>Farbfilter</source>
        <translation>Color filter</translation>
    </message>
    <message>
        <source>Entfärbung</source>
        <translation>Desaturation</translation>
    </message>
    <message>
        <source>Originalbild einblenden</source>
        <translation>Blend in original</translation>
    </message>
    <message>
        <source>invers</source>
        <translation>inverse</translation>
    </message>
    <message>
        <source>tooltip CO ColorFilter Farbton</source>
        <translation>Hue</translation>
    </message>
    <message>
        <source>tooltip CO ColorFilter Intensität</source>
        <translation>Intensity</translation>
    </message>
    <message>
        <source>tooltip CO ColorFilter Entfärbung</source>
        <translation>Desaturation</translation>
    </message>
    <message>
        <source>tooltip CO OriginalBlend Intensität</source>
        <translation>Intensity</translation>
    </message>
    <message>
        <source>tooltip CO OriginalBlend Maskierung</source>
        <translation>Masking</translation>
    </message>
    <message>
        <source>tooltip CO AdjustHSL Farbton</source>
        <translation>Hue</translation>
    </message>
    <message>
        <source>tooltip CO AdjustHSL Sättigung</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>tooltip CO AdjustHSL Belichtung</source>
        <translation>Exposure</translation>
    </message>
    <message>
        <source>tooltip CO AdjustHSL Toleranz</source>
        <translation>Tolerance</translation>
    </message>
    <message>
        <source>tooltip CO HueShift Rot</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>tooltip CO HueShift Gelb</source>
        <translation>Yellow</translation>
    </message>
    <message>
        <source>tooltip CO HueShift Grün</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>tooltip CO HueShift Cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>tooltip CO HueShift Blau</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>tooltip CO HueShift Violett</source>
        <translation>Violet</translation>
    </message>
    <message>
        <source>tooltip CO HueExpose Rot</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>tooltip CO HueExpose Gelb</source>
        <translation>Yellow</translation>
    </message>
    <message>
        <source>tooltip CO HueExpose Grün</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>tooltip CO HueExpose Cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>tooltip CO HueExpose Blau</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>tooltip CO HueExpose Violett</source>
        <translation>Violet</translation>
    </message>
    <message>
        <source>tooltip CO ColorPalette Rot</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>tooltip CO ColorPalette Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>tooltip CO ColorPalette Gelb</source>
        <translation>Yellow</translation>
    </message>
    <message>
        <source>tooltip CO ColorPalette Grün</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>tooltip CO ColorPalette Himmelblau</source>
        <translation>Sky blue</translation>
    </message>
    <message>
        <source>tooltip CO ColorPalette Königsblau</source>
        <translation>Royal blue</translation>
    </message>
    <message>
        <source>tooltip CO ColorPalette Lila</source>
        <translation>Purple</translation>
    </message>
    <message>
        <source>tooltip CO ColorPalette Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Farbkanal Gamma</source>
        <translation>Channel gamma</translation>
    </message>
    <message>
        <source>Gamma Rotanteil</source>
        <translation>Red gamma</translation>
    </message>
    <message>
        <source>tooltip CO GammaColor Gamma Rotanteil</source>
        <translation>Gamma of the red channel</translation>
    </message>
    <message>
        <source>Gamma Grünanteil</source>
        <translation>Green gamma</translation>
    </message>
    <message>
        <source>tooltip CO GammaColor Gamma Grünanteil</source>
        <translation>Gamma of the green channel</translation>
    </message>
    <message>
        <source>Gamma Blauanteil</source>
        <translation>Blue gamma</translation>
    </message>
    <message>
        <source>tooltip CO GammaColor Gamma Blauanteil</source>
        <translation>Gamma of the blue channel</translation>
    </message>
    <message>
        <source>Farbkanal Sigmoid</source>
        <translation>Channel sigmoid</translation>
    </message>
    <message>
        <source>Rotwert</source>
        <translation>Red value</translation>
    </message>
    <message>
        <source>tooltip CO SigmoidColor Rotwert</source>
        <translation>Brightness of the red channel</translation>
    </message>
    <message>
        <source>Grünwert</source>
        <translation>Green value</translation>
    </message>
    <message>
        <source>tooltip CO SigmoidColor Grünwert</source>
        <translation>Brightness of the green channel</translation>
    </message>
    <message>
        <source>Blauwert</source>
        <translation>Blue value</translation>
    </message>
    <message>
        <source>tooltip CO SigmoidColor Blauwert</source>
        <translation>Brightness of the blue channel</translation>
    </message>
    <message>
        <source>Spreizung</source>
        <translation>Spread</translation>
    </message>
    <message>
        <source>tooltip CO SigmoidColor Spreizung</source>
        <translation>Steepness of the channel's S curve</translation>
    </message>
    <message>
        <source>Farbkanäle mischen</source>
        <translation>Mix color channels</translation>
    </message>
    <message>
        <source>Rot-Grün</source>
        <translation>Red-green</translation>
    </message>
    <message>
        <source>tooltip CO ColorExchange Rot-Grün</source>
        <translation>Mix red and green</translation>
    </message>
    <message>
        <source>Rot-Blau</source>
        <translation>Red-blue</translation>
    </message>
    <message>
        <source>tooltip CO ColorExchange Rot-Blau</source>
        <translation>Mix red and blue</translation>
    </message>
    <message>
        <source>Grün-Blau</source>
        <translation>Green-blue</translation>
    </message>
    <message>
        <source>tooltip CO ColorExchange Grün-Blau</source>
        <translation>Mix green and blue</translation>
    </message>
    <message>
        <source>Sepia Tönung</source>
        <translation>Sepia toning</translation>
    </message>
    <message>
        <source>tooltip CO Sepia Maskierung</source>
        <translation>Masking</translation>
    </message>
    <message>
        <source>tooltip CO Sepia Farbton</source>
        <translation>Tone color</translation>
    </message>
    <message>
        <source>Farbton hinzumischen</source>
        <translation>Mix in a color</translation>
    </message>
    <message>
        <source>tooltip CO ColorMix Stärke</source>
        <translation>Strength of the mix</translation>
    </message>
    <message>
        <source>tooltip CO ColorMix Farbton</source>
        <translation>Color mixed in</translation>
    </message>
    <message>
        <source>Negativ</source>
        <translation>Negative</translation>
    </message>
    <message>
        <source>graue Tinte</source>
        <translation>Gray ink</translation>
    </message>
    <message>
        <source>Bleichung</source>
        <translation>Bleaching</translation>
    </message>
    <message>
        <source>tooltip CO ColorTint Bleichung</source>
        <translation>Bleaching towards white</translation>
    </message>
    <message>
        <source>tooltip CO ColorTint Maskierung</source>
        <translation>Masking</translation>
    </message>
    <message>
        <source>Rote Augen</source>
        <translation>Red eyes</translation>
    </message>
    <message>
        <source>Korrektur</source>
        <translation>Correction</translation>
    </message>
    <message>
        <source>tooltip AR RedEyes Korrektur</source>
        <translation>Strength of the red-eye correction</translation>
    </message>
    <message>
        <source>Tageszeit</source>
        <translation>Time of day</translation>
    </message>
    <message>
        <source>Uhrzeit</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>tooltip AR Daytime Uhrzeit</source>
        <translation>Hour whose light the image gets</translation>
    </message>
    <message>
        <source>0 Uhr</source>
        <translation>0:00</translation>
    </message>
    <message>
        <source>24 Uhr</source>
        <translation>24:00</translation>
    </message>
    <message>
        <source>tooltip AR Daytime Maskierung</source>
        <translation>Masking</translation>
    </message>
    <message>
        <source>Jahreszeit</source>
        <translation>Season</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Day</translation>
    </message>
    <message>
        <source>tooltip AR Yeartime Tag</source>
        <translation>Day of the year</translation>
    </message>
    <message>
        <source>Januar</source>
        <translation>January</translation>
    </message>
    <message>
        <source>Dezember</source>
        <translation>December</translation>
    </message>
    <message>
        <source>C64 Farben</source>
        <translation>C64 colors</translation>
    </message>
    <message>
        <source>Raster</source>
        <translation>Grid</translation>
    </message>
    <message>
        <source>tooltip AR C64 Raster</source>
        <translation>Size of the color blocks</translation>
    </message>
    <message>
        <source>Fokus</source>
        <translation>Focus</translation>
    </message>
    <message>
        <source>Weichzeichnung</source>
        <translation>Blur</translation>
    </message>
    <message>
        <source>tooltip SM Focus Weichzeichnung</source>
        <translation>Strength of the blur outside the sharp circle</translation>
    </message>
    <message>
        <source>tooltip SM Focus Radius</source>
        <translation>Size of the sharp circle</translation>
    </message>
    <message>
        <source>tooltip SM Focus Zentrum</source>
        <translation>Centre of the sharp circle</translation>
    </message>
    <message>
        <source>Tilt Shift</source>
        <translation>Tilt Shift</translation>
    </message>
    <message>
        <source>tooltip AR TiltShift Radius</source>
        <translation>Radius of the blur away from the line</translation>
    </message>
    <message>
        <source>tooltip AR TiltShift Breite</source>
        <translation>Width of the sharp band along the line</translation>
    </message>
    <message>
        <source>tooltip AR TiltShift Farbe</source>
        <translation>Colour intensity</translation>
    </message>
    <message>
        <source>Schärfegrenze</source>
        <translation>Focus line</translation>
    </message>
    <message>
        <source>tooltip AR TiltShift Schärfegrenze</source>
        <translation>The line that stays sharp</translation>
    </message>
    <message>
        <source>Rahmen</source>
        <translation>Frame</translation>
    </message>
    <message>
        <source>Rundung</source>
        <translation>Rounding</translation>
    </message>
    <message>
        <source>tooltip AR Border Rundung</source>
        <translation>Rounding of the frame's inner corners</translation>
    </message>
    <message>
        <source>tooltip AR Border Breite</source>
        <translation>Thickness of the frame</translation>
    </message>
    <message>
        <source>Randfarbe</source>
        <translation>Frame colour</translation>
    </message>
    <message>
        <source>tooltip AR Border Randfarbe</source>
        <translation>Colour of the frame</translation>
    </message>
    <message>
        <source>Neon Leuchten</source>
        <translation>Neon glow</translation>
    </message>
    <message>
        <source>tooltip SM NeonLight Stärke</source>
        <translation>Strength of the glow</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Basis</source>
        <translation>Base</translation>
    </message>
    <message>
        <source>Kohäsion</source>
        <translation>Cohesion</translation>
    </message>
    <message>
        <source>Unruhe</source>
        <translation>Unrest</translation>
    </message>
    <message>
        <source>tooltip SM Kirlian Glättung</source>
        <translation>Smoothing of the streak direction</translation>
    </message>
    <message>
        <source>tooltip SM Kirlian Länge</source>
        <translation>Length of the glow streaks</translation>
    </message>
    <message>
        <source>tooltip SM Kirlian Leuchten</source>
        <translation>Brightness of the glow</translation>
    </message>
    <message>
        <source>tooltip SM Kirlian Original</source>
        <translation>Share of the original picture</translation>
    </message>
    <message>
        <source>tooltip SM Kirlian Basis</source>
        <translation>Streaks start from dark or from bright areas</translation>
    </message>
    <message>
        <source>tooltip SM Kirlian Kohäsion</source>
        <translation>How closely the streaks follow the edges</translation>
    </message>
    <message>
        <source>tooltip SM Kirlian Unruhe</source>
        <translation>Random deflection of the streaks</translation>
    </message>
    <message>
        <source>tooltip SM Kirlian Farbton</source>
        <translation>Colour the streaks fade into</translation>
    </message>
    <message>
        <source>tooltip SM SoftKirlian Glättung</source>
        <translation>Smoothing of the flow direction</translation>
    </message>
    <message>
        <source>tooltip SM SoftKirlian Länge</source>
        <translation>Length of the flow lines</translation>
    </message>
    <message>
        <source>tooltip SM SoftKirlian Kohäsion</source>
        <translation>How strongly the lines follow the edges</translation>
    </message>
    <message>
        <source>tooltip SM NeonLight Weichheit</source>
        <translation>Softness of the glow</translation>
    </message>
    <message>
        <source>Abdunkeln</source>
        <translation>Darken</translation>
    </message>
    <message>
        <source>tooltip SM NeonLight Abdunkeln</source>
        <translation>Darkening of the picture under the glow</translation>
    </message>
    <message>
        <source>tooltip SM NeonLight Farbton</source>
        <translation>Colour that glows</translation>
    </message>
    <message>
        <source>Gauss-Weichzeichnung</source>
        <translation>Gaussian blur</translation>
    </message>
    <message>
        <source>tooltip SM GaussSmooth Radius</source>
        <translation>Radius of the blur</translation>
    </message>
    <message>
        <source>tooltip SM GaussAura Radius</source>
        <translation>Softness of the aura</translation>
    </message>
    <message>
        <source>tooltip SM GaussAura Intensität</source>
        <translation>Intensity of the aura</translation>
    </message>
    <message>
        <source>tooltip SM GaussAura Abdunkeln</source>
        <translation>Darkening of the picture under the aura</translation>
    </message>
    <message>
        <source>Farbkanal Weichzeichnung</source>
        <translation>Color channel blur</translation>
    </message>
    <message>
        <source>tooltip SM ChannelSmooth Radius</source>
        <translation>Radius of the blur</translation>
    </message>
    <message>
        <source>Rotanteil</source>
        <translation>Red share</translation>
    </message>
    <message>
        <source>tooltip SM ChannelSmooth Rotanteil</source>
        <translation>How strongly the red channel is blurred</translation>
    </message>
    <message>
        <source>Grünanteil</source>
        <translation>Green share</translation>
    </message>
    <message>
        <source>tooltip SM ChannelSmooth Grünanteil</source>
        <translation>How strongly the green channel is blurred</translation>
    </message>
    <message>
        <source>Blauanteil</source>
        <translation>Blue share</translation>
    </message>
    <message>
        <source>tooltip SM ChannelSmooth Blauanteil</source>
        <translation>How strongly the blue channel is blurred</translation>
    </message>
    <message>
        <source>Bildleuchten</source>
        <translation>Image bloom</translation>
    </message>
    <message>
        <source>tooltip SM ImageBloom Radius</source>
        <translation>Radius of the glow</translation>
    </message>
    <message>
        <source>tooltip SM ImageBloom Stärke</source>
        <translation>Strength of the glow</translation>
    </message>
    <message>
        <source>tooltip SM ImageBloom Temperatur</source>
        <translation>Color temperature of the glow</translation>
    </message>
    <message>
        <source>tooltip SM ImageBloom Maskierung</source>
        <translation>Effect of the glow by brightness</translation>
    </message>
    <message>
        <source>Intensives Leuchten</source>
        <translation>Intensive glow</translation>
    </message>
    <message>
        <source>tooltip SM SoftRGBContrast Glättung</source>
        <translation>Smoothing of the glow</translation>
    </message>
    <message>
        <source>tooltip SM SoftRGBContrast Leuchten</source>
        <translation>Strength of the glow</translation>
    </message>
    <message>
        <source>tooltip SM SoftRGBContrast Maskierung</source>
        <translation>Effect of the glow by brightness</translation>
    </message>
    <message>
        <source>Ecken</source>
        <translation>Corners</translation>
    </message>
    <message>
        <source>tooltip AR Kaleidoskop Ecken</source>
        <translation>Number of corners</translation>
    </message>
    <message>
        <source>tooltip AR Kaleidoskop Twist</source>
        <translation>Twist</translation>
    </message>
    <message>
        <source>tooltip AR Kaleidoskop Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>tooltip AR Kaleidoskop Kontrast</source>
        <translation>Contrast</translation>
    </message>
    <message>
        <source>tooltip AR Kaleidoskop Zentrum</source>
        <translation>Center</translation>
    </message>
    <message>
        <source>Fraktales_Korn</source>
        <translation>Fractal grain</translation>
    </message>
    <message>
        <source>Analoges_Korn</source>
        <translation>Analogue grain</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>tooltip LI FractalGrain ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>tooltip LI FractalGrain Zufall</source>
        <translation>Randomness</translation>
    </message>
    <message>
        <source>tooltip LI FractalGrain Iterationen</source>
        <translation>Iterations</translation>
    </message>
    <message>
        <source>tooltip LI FractalGrain Maskierung</source>
        <translation>Masking</translation>
    </message>
    <message>
        <source>tooltip LI AnalogGrain Typ</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>tooltip LI AnalogGrain ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>tooltip LI AnalogGrain Größe</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>tooltip LI AnalogGrain Zufall</source>
        <translation>Randomness</translation>
    </message>
    <message>
        <source>tooltip LI AnalogGrain Maskierung</source>
        <translation>Masking</translation>
    </message>
    <message>
        <source>tooltip LI AnalogGrain Farbton</source>
        <translation>Tint</translation>
    </message>
    <message>
        <source>Schwarz-Weiß</source>
        <translation>Black and White</translation>
    </message>
    <message>
        <source>Graustufenumwandlung</source>
        <translation>Grayscale Conversion</translation>
    </message>
    <message>
        <source>Gelbanteil</source>
        <translation>Yellow Share</translation>
    </message>
    <message>
        <source>Cyananteil</source>
        <translation>Cyan Share</translation>
    </message>
    <message>
        <source>Violettanteil</source>
        <translation>Violet Share</translation>
    </message>
    <message>
        <source>tooltip LI BlackWhite Radius</source>
        <translation>Size of the neighborhood whose brightness sets the threshold</translation>
    </message>
    <message>
        <source>tooltip LI BlackWhite Weißpunkt</source>
        <translation>Share of the neighborhood a pixel must outshine to turn white</translation>
    </message>
    <message>
        <source>tooltip LI BlackWhite Maskierung</source>
        <translation>Masking by brightness</translation>
    </message>
    <message>
        <source>tooltip LI Greyscale Rotanteil</source>
        <translation>Weight of red in the gray value</translation>
    </message>
    <message>
        <source>tooltip LI Greyscale Gelbanteil</source>
        <translation>Weight of yellow in the gray value</translation>
    </message>
    <message>
        <source>tooltip LI Greyscale Grünanteil</source>
        <translation>Weight of green in the gray value</translation>
    </message>
    <message>
        <source>tooltip LI Greyscale Cyananteil</source>
        <translation>Weight of cyan in the gray value</translation>
    </message>
    <message>
        <source>tooltip LI Greyscale Blauanteil</source>
        <translation>Weight of blue in the gray value</translation>
    </message>
    <message>
        <source>tooltip LI Greyscale Violettanteil</source>
        <translation>Weight of violet in the gray value</translation>
    </message>
    <message>
        <source>tooltip SM BokehBlur Typ</source>
        <translation>Shape of the aperture</translation>
    </message>
    <message>
        <source>tooltip SM BokehBlur Unschärfe</source>
        <translation>Strength of the blur</translation>
    </message>
    <message>
        <source>tooltip SM BokehBlur Winkel</source>
        <translation>Rotation of the aperture shape</translation>
    </message>
    <message>
        <source>tooltip SM BokehBlur Sättigung</source>
        <translation>Color saturation of the blur</translation>
    </message>
    <message>
        <source>tooltip SM BokehBlur Präzision</source>
        <translation>Precision of the calculation (higher is slower)</translation>
    </message>
    <message>
        <source>tooltip SM BokehBlur Leuchten</source>
        <translation>How strongly bright spots dominate the blur</translation>
    </message>
    <message>
        <source>tooltip SM BokehLight Typ</source>
        <translation>Shape of the aperture</translation>
    </message>
    <message>
        <source>tooltip SM BokehLight Unschärfe</source>
        <translation>Strength of the blur</translation>
    </message>
    <message>
        <source>tooltip SM BokehLight Winkel</source>
        <translation>Rotation of the aperture shape</translation>
    </message>
    <message>
        <source>tooltip SM BokehLight Sättigung</source>
        <translation>Color saturation of the blur</translation>
    </message>
    <message>
        <source>tooltip SM BokehLight Präzision</source>
        <translation>Precision of the calculation (higher is slower)</translation>
    </message>
    <message>
        <source>tooltip SM BokehLight Leuchten</source>
        <translation>How strongly the highlights brighten the picture</translation>
    </message>
    <message>
        <source>tooltip GE GlasStruct Struktur</source>
        <translation>Fineness of the glass structure</translation>
    </message>
    <message>
        <source>tooltip GE GlasStruct Brechung</source>
        <translation>Strength of the refraction</translation>
    </message>
    <message>
        <source>tooltip GE GlasStruct Lichtquelle</source>
        <translation>Direction of the light on the glass pane</translation>
    </message>
    <message>
        <source>Unschärfe</source>
        <translation>Blur</translation>
    </message>
    <message>
        <source>Präzision</source>
        <translation>Precision</translation>
    </message>
    <message>
        <source>Struktur</source>
        <translation>Structure</translation>
    </message>
    <message>
        <source>Helligkeit ebnen</source>
        <translation>Flatten brightness</translation>
    </message>
    <message>
        <source>Nebel reduzieren</source>
        <translation>Reduce haze</translation>
    </message>
    <message>
        <source>Basisfarbe</source>
        <translation>Base colour</translation>
    </message>
    <message>
        <source>tooltip CO Polfilter Details</source>
        <translation>Strength of details and local contrast</translation>
    </message>
    <message>
        <source>tooltip CO Polfilter Lichter</source>
        <translation>Brightness of the highlights</translation>
    </message>
    <message>
        <source>tooltip CO Polfilter Farbe</source>
        <translation>Colour saturation of the highlights</translation>
    </message>
    <message>
        <source>tooltip LI FlattenLuminance Stärke</source>
        <translation>Strength of the evening out</translation>
    </message>
    <message>
        <source>tooltip LI FlattenLuminance Glättung</source>
        <translation>Smoothing of the evened areas</translation>
    </message>
    <message>
        <source>tooltip LI FlattenLuminance Helligkeit</source>
        <translation>Brightness of the evened areas</translation>
    </message>
    <message>
        <source>tooltip LI FlattenLuminance Basisfarbe</source>
        <translation>Colour whose brightness is evened out</translation>
    </message>
    <message>
        <source>tooltip LI ReduceFog Stärke</source>
        <translation>Strength of the haze removal</translation>
    </message>
    <message>
        <source>Kreis-Weichzeichnung</source>
        <translation>Radial blur</translation>
    </message>
    <message>
        <source>gerichtete Weichzeichnung</source>
        <translation>Directional blur</translation>
    </message>
    <message>
        <source>Aufloesen</source>
        <translation>Dissolve</translation>
    </message>
    <message>
        <source>Wave Distort</source>
        <translation>Wave distort</translation>
    </message>
    <message>
        <source>matt</source>
        <translation>dull</translation>
    </message>
    <message>
        <source>leuchtend</source>
        <translation>bright</translation>
    </message>
    <message>
        <source>horizontal Frequenz</source>
        <translation>Horizontal frequency</translation>
    </message>
    <message>
        <source>vertikal Frequenz</source>
        <translation>Vertical frequency</translation>
    </message>
    <message>
        <source>horizontal Amplitude</source>
        <translation>Horizontal amplitude</translation>
    </message>
    <message>
        <source>vertikal Amplitude</source>
        <translation>Vertical amplitude</translation>
    </message>
    <message>
        <source>Wellenreflektion</source>
        <translation>Wave reflection</translation>
    </message>
    <message>
        <source>tooltip SM RadialBlur Länge</source>
        <translation>Length of the arc</translation>
    </message>
    <message>
        <source>tooltip SM RadialBlur Winkel</source>
        <translation>Angle and direction of the spin</translation>
    </message>
    <message>
        <source>tooltip SM DirBlur Leuchten</source>
        <translation>Strength of the glow</translation>
    </message>
    <message>
        <source>tooltip SM DirBlur Richtung</source>
        <translation>Direction and length of the blur</translation>
    </message>
    <message>
        <source>tooltip SM DirBlur Maskierung</source>
        <translation>Strength by brightness</translation>
    </message>
    <message>
        <source>tooltip SM Warp Länge</source>
        <translation>Length of the rays</translation>
    </message>
    <message>
        <source>tooltip SM Warp Leuchten</source>
        <translation>Strength of the glow</translation>
    </message>
    <message>
        <source>tooltip SM Warp Zentrum</source>
        <translation>Centre of the zoom blur</translation>
    </message>
    <message>
        <source>tooltip SM Warp Maskierung</source>
        <translation>Strength by brightness</translation>
    </message>
    <message>
        <source>tooltip GE Dissolve Radius</source>
        <translation>Number of passes</translation>
    </message>
    <message>
        <source>tooltip GE Dissolve Zufall</source>
        <translation>Changes the random pattern</translation>
    </message>
    <message>
        <source>tooltip GE Dissolve Glättung</source>
        <translation>Share of the pixel's own colour per pass</translation>
    </message>
    <message>
        <source>tooltip AR WaveDistort FrequenzH</source>
        <translation>Waves across the picture's width</translation>
    </message>
    <message>
        <source>tooltip AR WaveDistort FrequenzV</source>
        <translation>Waves across the picture's height</translation>
    </message>
    <message>
        <source>tooltip AR WaveDistort AmplitudeH</source>
        <translation>Horizontal displacement</translation>
    </message>
    <message>
        <source>tooltip AR WaveDistort AmplitudeV</source>
        <translation>Vertical displacement</translation>
    </message>
    <message>
        <source>tooltip AR WaveDistort Zoom</source>
        <translation>Magnification about the image centre</translation>
    </message>
    <message>
        <source>tooltip AR WaveDistort Wellenreflektion</source>
        <translation>Brightening by reflected light, by brightness</translation>
    </message>
    <message>
        <source>tooltip SM FluidKirlian Glättung</source>
        <translation>How much the direction field is smoothed</translation>
    </message>
    <message>
        <source>tooltip SM FluidKirlian Länge</source>
        <translation>How far each point gathers colour from above</translation>
    </message>
    <message>
        <source>tooltip SM FluidKirlian Kohäsion</source>
        <translation>How strongly the lines follow the edges</translation>
    </message>
    <message>
        <source>tooltip AR Smoke Glättung</source>
        <translation>How much the direction field is smoothed</translation>
    </message>
    <message>
        <source>LEER</source>
        <translation>EMPTY</translation>
    </message>
    <message>
        <source>tooltip AR Smoke LEER</source>
        <translation>No effect</translation>
    </message>
    <message>
        <source>tooltip AR Smoke Dichte</source>
        <translation>How dense the smoke becomes</translation>
    </message>
    <message>
        <source>Wind</source>
        <translation>Wind</translation>
    </message>
    <message>
        <source>tooltip AR Smoke Wind</source>
        <translation>Sideways drift of the smoke</translation>
    </message>
    <message>
        <source>tooltip AR Smoke Kohäsion</source>
        <translation>How strongly the smoke follows the edges</translation>
    </message>
    <message>
        <source>Wirbel</source>
        <translation>Swirl</translation>
    </message>
    <message>
        <source>tooltip AR Smoke Wirbel</source>
        <translation>How much the smoke swirls</translation>
    </message>
    <message>
        <source>tooltip AR Smoke Variation</source>
        <translation>Picks another swirl pattern</translation>
    </message>
    <message>
        <source>tooltip AR Smoke Farbton</source>
        <translation>Colour of the smoke</translation>
    </message>
    <message>
        <source>Flammen</source>
        <translation>Flames</translation>
    </message>
    <message>
        <source>tooltip AR Fire Flammen</source>
        <translation>Size of the flames</translation>
    </message>
    <message>
        <source>tooltip AR Fire Länge</source>
        <translation>Length of the flames</translation>
    </message>
    <message>
        <source>Hitze</source>
        <translation>Heat</translation>
    </message>
    <message>
        <source>tooltip AR Fire Hitze</source>
        <translation>Brightness of the flames</translation>
    </message>
    <message>
        <source>heiß</source>
        <translation>hot</translation>
    </message>
    <message>
        <source>tooltip AR Fire Aura</source>
        <translation>Share of the soft glow around the flames</translation>
    </message>
    <message>
        <source>tooltip AR Fire Wind</source>
        <translation>Sideways drift of the flames</translation>
    </message>
    <message>
        <source>tooltip AR Fire Kohäsion</source>
        <translation>How strongly the flames follow the edges</translation>
    </message>
    <message>
        <source>tooltip AR Fire LEER</source>
        <translation>No effect</translation>
    </message>
    <message>
        <source>tooltip AR Fire Farbton</source>
        <translation>Colour of the flames</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <source>Umranden</source>
        <translation>Outline</translation>
    </message>
    <message>
        <source>Auflösen</source>
        <translation>Dissolve</translation>
    </message>
    <message>
        <source>tooltip AR Polygonize Radius</source>
        <translation>Radius of the edge search</translation>
    </message>
    <message>
        <source>tooltip AR Polygonize Feinheit</source>
        <translation>Fineness of the polygon mesh</translation>
    </message>
    <message>
        <source>tooltip AR Polygonize Relief</source>
        <translation>Relief</translation>
    </message>
    <message>
        <source>tooltip AR Polygonize Ecken</source>
        <translation>Corners per polygon: triangles or quadrilaterals</translation>
    </message>
    <message>
        <source>tooltip AR Polygonize Umranden</source>
        <translation>Strength of the outline</translation>
    </message>
    <message>
        <source>tooltip AR Polygonize Struktur</source>
        <translation>The picture's structure inside the polygons</translation>
    </message>
    <message>
        <source>tooltip AR Polygonize Auflösen</source>
        <translation>Merge polygons of similar color</translation>
    </message>
    <message>
        <source>tooltip AR Polygonize Randfarbe</source>
        <translation>Color of the outline</translation>
    </message>
    <message>
        <source>Polarlicht</source>
        <translation>Aurora</translation>
    </message>
    <message>
        <source>Regen</source>
        <translation>Rain</translation>
    </message>
    <message>
        <source>Höhe</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>Variante</source>
        <translation>Variant</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>100</source>
        <translation>100</translation>
    </message>
    <message>
        <source>tooltip AR PolarLight Intensität</source>
        <translation>Brightness of the aurora</translation>
    </message>
    <message>
        <source>tooltip AR PolarLight Höhe</source>
        <translation>Height of the light curtain</translation>
    </message>
    <message>
        <source>tooltip AR PolarLight Fluktuation</source>
        <translation>How strongly the curtain sways and ripples</translation>
    </message>
    <message>
        <source>tooltip AR PolarLight Variante</source>
        <translation>Each value gives the curtain another shape</translation>
    </message>
    <message>
        <source>tooltip AR PolarLight Position</source>
        <translation>Line along which the light curtain hangs</translation>
    </message>
    <message>
        <source>tooltip AR PolarLight Farbton</source>
        <translation>Color of the light</translation>
    </message>
    <message>
        <source>tooltip AR Rain Dichte</source>
        <translation>Number of raindrops</translation>
    </message>
    <message>
        <source>tooltip AR Rain Länge</source>
        <translation>Length of the rain streaks</translation>
    </message>
    <message>
        <source>tooltip AR Rain Richtung</source>
        <translation>Slant of the streaks to the left or right</translation>
    </message>
    <message>
        <source>tooltip AR Rain Transparenz</source>
        <translation>Transparency of the rain streaks</translation>
    </message>
    <message>
        <source>Linsenreflexion</source>
        <translation>Lens flare</translation>
    </message>
    <message>
        <source>Lichtschein</source>
        <translation>Lens glow</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Shape</translation>
    </message>
    <message>
        <source>Strahlen</source>
        <translation>Rays</translation>
    </message>
    <message>
        <source>Raute</source>
        <translation>Diamond</translation>
    </message>
    <message>
        <source>Rechteck</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>50</source>
        <translation>50</translation>
    </message>
    <message>
        <source>Bogen links</source>
        <translation>Left arc</translation>
    </message>
    <message>
        <source>Bogen rechts</source>
        <translation>Right arc</translation>
    </message>
    <message>
        <source>tooltip AR LensFlare Intensität</source>
        <translation>Brightness of the lens flare</translation>
    </message>
    <message>
        <source>tooltip AR LensFlare Größe</source>
        <translation>Size of the lens flare</translation>
    </message>
    <message>
        <source>tooltip AR LensFlare Form</source>
        <translation>Shape of the light spots, from a diamond through a circle to a rectangle</translation>
    </message>
    <message>
        <source>tooltip AR LensFlare Strahlen</source>
        <translation>Number of rays around the light source</translation>
    </message>
    <message>
        <source>tooltip AR LensFlare Stärke</source>
        <translation>Strength of the rays</translation>
    </message>
    <message>
        <source>tooltip AR LensFlare Lichtquelle</source>
        <translation>Place of the light source in the picture</translation>
    </message>
    <message>
        <source>tooltip AR LensFlare Farbton</source>
        <translation>Color of the light</translation>
    </message>
    <message>
        <source>tooltip AR LensGlow Intensität</source>
        <translation>Brightness of the lens glow</translation>
    </message>
    <message>
        <source>tooltip AR LensGlow Größe</source>
        <translation>Size of the lens glow</translation>
    </message>
    <message>
        <source>tooltip AR LensGlow Form</source>
        <translation>Shape of the light spots, from a diamond through a circle to a rectangle</translation>
    </message>
    <message>
        <source>tooltip AR LensGlow Strahlen</source>
        <translation>Number of rays around the light source</translation>
    </message>
    <message>
        <source>tooltip AR LensGlow Stärke</source>
        <translation>Strength of the rays</translation>
    </message>
    <message>
        <source>tooltip AR LensGlow Lichtquelle</source>
        <translation>Place of the light source in the picture</translation>
    </message>
    <message>
        <source>tooltip AR LensGlow Farbton</source>
        <translation>Color of the light</translation>
    </message>
    <message>
        <source>tooltip AR Regenbogen Intensität</source>
        <translation>Brightness of the rainbow</translation>
    </message>
    <message>
        <source>tooltip AR Regenbogen Radius</source>
        <translation>Radius of the arc</translation>
    </message>
    <message>
        <source>tooltip AR Regenbogen Breite</source>
        <translation>Width of the coloured band</translation>
    </message>
    <message>
        <source>tooltip AR Regenbogen Bogen links</source>
        <translation>Where the arc begins on the left</translation>
    </message>
    <message>
        <source>tooltip AR Regenbogen Bogen rechts</source>
        <translation>Where the arc ends on the right</translation>
    </message>
    <message>
        <source>tooltip AR Regenbogen Position</source>
        <translation>Place of the arc; its centre lies below it</translation>
    </message>
    <message>
        <source>tooltip CO HWMotiv Typ</source>
        <translation>Which Halloween motif is laid over the picture</translation>
    </message>
    <message>
        <source>tooltip CO HWMotiv Intensität</source>
        <translation>How strongly the motif darkens the picture</translation>
    </message>
    <message>
        <source>tooltip CO Motiv Typ</source>
        <translation>Which football motif is laid over the picture</translation>
    </message>
    <message>
        <source>tooltip CO Motiv Intensität</source>
        <translation>How strongly the motif darkens the picture</translation>
    </message>
    <message>
        <source>tooltip CO Flags Typ</source>
        <translation>Which flag is laid over the picture</translation>
    </message>
    <message>
        <source>tooltip CO Flags Intensität</source>
        <translation>How strongly the flag is mixed into the picture</translation>
    </message>
    <message>
        <source>tooltip AR StructureFilmframe Typ</source>
        <translation>Which film frame is laid over the picture</translation>
    </message>
    <message>
        <source>tooltip AR StructureFilmframe Intensität</source>
        <translation>How clearly the film frame shows</translation>
    </message>
    <message>
        <source>tooltip AR StructurePuzzle Typ</source>
        <translation>Which structure is embossed</translation>
    </message>
    <message>
        <source>tooltip AR StructurePuzzle Feinheit</source>
        <translation>How finely the structure repeats over the picture</translation>
    </message>
    <message>
        <source>tooltip AR StructurePuzzle Prägung</source>
        <translation>How strongly the structure is embossed</translation>
    </message>
    <message>
        <source>tooltip AR StructurePuzzle Lichtquelle</source>
        <translation>Where the light falls onto the structure from</translation>
    </message>
    <message>
        <source>tooltip AR StructureWave Typ</source>
        <translation>Which structure is embossed</translation>
    </message>
    <message>
        <source>tooltip AR StructureWave Prägung</source>
        <translation>How strongly the structure is embossed</translation>
    </message>
    <message>
        <source>tooltip AR StructureWave Unschärfe</source>
        <translation>How far the structure shifts the pixels</translation>
    </message>
    <message>
        <source>tooltip AR StructureWave Lichtquelle</source>
        <translation>Where the light falls onto the structure from</translation>
    </message>
    <message>
        <source>tooltip AR StructureMetal Typ</source>
        <translation>Which structure is embossed</translation>
    </message>
    <message>
        <source>tooltip AR StructureMetal Feinheit</source>
        <translation>How finely the structure repeats over the picture</translation>
    </message>
    <message>
        <source>tooltip AR StructureMetal Prägung</source>
        <translation>How strongly the structure is embossed</translation>
    </message>
    <message>
        <source>tooltip AR StructureMetal Unschärfe</source>
        <translation>How far the structure shifts the pixels</translation>
    </message>
    <message>
        <source>tooltip AR StructureMetal Lichtquelle</source>
        <translation>Where the light falls onto the structure from</translation>
    </message>
    <message>
        <source>tooltip AR StructurePaper Typ</source>
        <translation>Which structure is embossed</translation>
    </message>
    <message>
        <source>tooltip AR StructurePaper Feinheit</source>
        <translation>How finely the structure repeats over the picture</translation>
    </message>
    <message>
        <source>tooltip AR StructurePaper Prägung</source>
        <translation>How strongly the structure is embossed</translation>
    </message>
    <message>
        <source>tooltip AR StructurePaper Farbton</source>
        <translation>Colour the structure tints the picture with</translation>
    </message>
    <message>
        <source>tooltip AR StructureCrack Typ</source>
        <translation>Which structure is embossed</translation>
    </message>
    <message>
        <source>tooltip AR StructureCrack Feinheit</source>
        <translation>How finely the structure repeats over the picture</translation>
    </message>
    <message>
        <source>tooltip AR StructureCrack Prägung</source>
        <translation>How strongly the structure is embossed</translation>
    </message>
    <message>
        <source>tooltip AR StructureCrack Unschärfe</source>
        <translation>How far the structure shifts the pixels</translation>
    </message>
    <message>
        <source>tooltip AR StructureLinen Typ</source>
        <translation>Which structure is embossed</translation>
    </message>
    <message>
        <source>tooltip AR StructureLinen Feinheit</source>
        <translation>How finely the structure repeats over the picture</translation>
    </message>
    <message>
        <source>tooltip AR StructureLinen Prägung</source>
        <translation>How strongly the structure is embossed</translation>
    </message>
    <message>
        <source>tooltip AR StructureLinen Unschärfe</source>
        <translation>How far the structure shifts the pixels</translation>
    </message>
    <message>
        <source>tooltip AR StructureCloth Typ</source>
        <translation>Which structure is embossed</translation>
    </message>
    <message>
        <source>tooltip AR StructureCloth Feinheit</source>
        <translation>How finely the structure repeats over the picture</translation>
    </message>
    <message>
        <source>tooltip AR StructureCloth Prägung</source>
        <translation>How strongly the structure is embossed</translation>
    </message>
    <message>
        <source>tooltip AR StructureCloth Unschärfe</source>
        <translation>How far the structure shifts the pixels</translation>
    </message>
    <message>
        <source>tooltip AR StructureStone Typ</source>
        <translation>Which structure is embossed</translation>
    </message>
    <message>
        <source>tooltip AR StructureStone Feinheit</source>
        <translation>How finely the structure repeats over the picture</translation>
    </message>
    <message>
        <source>tooltip AR StructureStone Prägung</source>
        <translation>How strongly the structure is embossed</translation>
    </message>
    <message>
        <source>tooltip AR StructureStone Unschärfe</source>
        <translation>How far the structure shifts the pixels</translation>
    </message>
    <message>
        <source>tooltip AR StructureStone Winkel</source>
        <translation>Rotation of the structure</translation>
    </message>
    <message>
        <source>tooltip AR StructureStone Position</source>
        <translation>Offset of the structure</translation>
    </message>
    <message>
        <source>Prägung</source>
        <translation>Embossing</translation>
    </message>
    <message>
        <source>tooltip AR StructureDust Typ</source>
        <translation>Which dust picture is used</translation>
    </message>
    <message>
        <source>tooltip AR StructureDust Dichte</source>
        <translation>How many dust particles are scattered</translation>
    </message>
    <message>
        <source>tooltip AR StructureDust Größe</source>
        <translation>Size of the dust particles relative to the picture</translation>
    </message>
    <message>
        <source>tooltip AR StructureDust Intensität</source>
        <translation>Dark soot (positive) or light fluff (negative)</translation>
    </message>
    <message>
        <source>tooltip AR StructureDust Zufall</source>
        <translation>Picks another scatter of the particles</translation>
    </message>
    <message>
        <source>tooltip AR StructureDust Position</source>
        <translation>Shifts the particles across the picture</translation>
    </message>
    <message>
        <source>Struktur (Staub)</source>
        <translation>Structure (dust)</translation>
    </message>
    <message>
        <source>tooltip AR StructureDouble Typ</source>
        <translation>Which second picture is blended in; the first is the photo itself</translation>
    </message>
    <message>
        <source>tooltip AR StructureDouble Intensität</source>
        <translation>How strongly the second picture blends in</translation>
    </message>
    <message>
        <source>tooltip AR StructureDouble Kontrast</source>
        <translation>Contrast of the second picture</translation>
    </message>
    <message>
        <source>tooltip AR StructureDouble Sättigung</source>
        <translation>Saturation of the second picture</translation>
    </message>
    <message>
        <source>tooltip AR StructureDouble Position</source>
        <translation>Which part of the second picture is shown</translation>
    </message>
    <message>
        <source>tooltip AR StructureDouble Maskierung</source>
        <translation>Where the second picture shows, by the photo's brightness</translation>
    </message>
    <message>
        <source>tooltip AR LightBorder Typ</source>
        <translation>Which frame of light is used</translation>
    </message>
    <message>
        <source>tooltip AR LightBorder Größe</source>
        <translation>How far the frame reaches beyond the picture</translation>
    </message>
    <message>
        <source>tooltip AR LightBorder Winkel</source>
        <translation>Turn of the frame in quarter turns</translation>
    </message>
    <message>
        <source>tooltip AR LightBorder Intensität</source>
        <translation>Brightness of the frame</translation>
    </message>
    <message>
        <source>tooltip AR LightBorder Aura</source>
        <translation>Strength of the soft halo around the frame</translation>
    </message>
    <message>
        <source>tooltip AR LightBorder Farbton</source>
        <translation>Turns the colour of the light</translation>
    </message>
    <message>
        <source>tooltip AR LightBorder Sättigung</source>
        <translation>Colourfulness of the light</translation>
    </message>
    <message>
        <source>tooltip AR LightBorder Maskierung</source>
        <translation>Where the light shows, by the photo's brightness</translation>
    </message>
    <message>
        <source>tooltip LI StructureGlow Typ</source>
        <translation>Which glow is used</translation>
    </message>
    <message>
        <source>tooltip LI StructureGlow Größe</source>
        <translation>Size of the glow relative to the picture</translation>
    </message>
    <message>
        <source>tooltip LI StructureGlow Winkel</source>
        <translation>Turn of the glow</translation>
    </message>
    <message>
        <source>tooltip LI StructureGlow Intensität</source>
        <translation>Brightness of the glow</translation>
    </message>
    <message>
        <source>tooltip LI StructureGlow Farbton</source>
        <translation>Turns the colour of the glow</translation>
    </message>
    <message>
        <source>tooltip LI StructureGlow Sättigung</source>
        <translation>Colourfulness of the glow</translation>
    </message>
    <message>
        <source>tooltip LI StructureGlow Position</source>
        <translation>Centre of the glow</translation>
    </message>
    <message>
        <source>tooltip LI StructureGlow Maskierung</source>
        <translation>Where the glow shows, by the photo's brightness</translation>
    </message>
    <message>
        <source>tooltip AR TiltFog Typ</source>
        <translation>Which fog picture gives the fog its structure</translation>
    </message>
    <message>
        <source>tooltip AR TiltFog Breite</source>
        <translation>How far the fog reaches from the line</translation>
    </message>
    <message>
        <source>tooltip AR TiltFog Dichte</source>
        <translation>Density of the fog on the line</translation>
    </message>
    <message>
        <source>tooltip AR TiltFog Struktur</source>
        <translation>How much less fog bright parts receive</translation>
    </message>
    <message>
        <source>tooltip AR TiltFog Position</source>
        <translation>The line along which the fog lies</translation>
    </message>
    <message>
        <source>tooltip AR TiltFog Farbton</source>
        <translation>Colour of the fog</translation>
    </message>
    <message>
        <source>tooltip AR Sincity gradation</source>
        <translation>Gradation curve of the grey picture</translation>
    </message>
    <message>
        <source>tooltip AR Sincity Farbton</source>
        <translation>The colour that keeps its colour</translation>
    </message>
    <message>
        <source>tooltip AR SincityInv gradation</source>
        <translation>Gradation curve of the grey picture</translation>
    </message>
    <message>
        <source>tooltip AR SincityInv Farbton</source>
        <translation>The colour that turns grey</translation>
    </message>
    <message>
        <source>Nebel</source>
        <translation>Fog</translation>
    </message>
    <message>
        <source>tooltip AR StructureVignette Typ</source>
        <translation>Which vignette picture is used</translation>
    </message>
    <message>
        <source>tooltip AR StructureVignette Vignette</source>
        <translation>Darkening (positive) or brightening (negative) through the vignette</translation>
    </message>
    <message>
        <source>tooltip AR StructureVignette Rundung</source>
        <translation>How strongly the vignette bends towards the corners</translation>
    </message>
    <message>
        <source>tooltip AR StructureVignette Position</source>
        <translation>Centre of the vignette</translation>
    </message>
    <message>
        <source>tooltip AR StructureProjection Typ</source>
        <translation>Which room catches the picture</translation>
    </message>
    <message>
        <source>tooltip AR StructureProjection Belichtung</source>
        <translation>How bright the projected picture is against the room</translation>
    </message>
    <message>
        <source>tooltip AR StructureProjection Perspektive</source>
        <translation>How strongly the depth of the room shrinks the picture</translation>
    </message>
    <message>
        <source>tooltip AR StructureProjection Spiegelung</source>
        <translation>Turn the picture upside down as a pinhole camera does</translation>
    </message>
    <message>
        <source>Perspektive</source>
        <translation>Perspective</translation>
    </message>
    <message>
        <source>an</source>
        <translation>on</translation>
    </message>
    <message>
        <source>Entrauschen (Farbflecken)</source>
        <translation>Denoise (color blotches)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseChromaWide</source>
        <translation>Removes the large color blotches of strong color noise</translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseChromaWide Intensität</source>
        <translation>Intensity</translation>
    </message>
</context>
<context>
    <name>QListWidget</name>
    <message>
        <source>hinzufügen</source>
        <translation>add</translation>
    </message>
</context>
<context>
    <name>QMainWindow</name>
    <message>
        <source>Das Projekt wurde nicht gespeichert, die gespeicherte Fassung bleibt unverändert.</source>
        <translation>The project was not saved; the saved version is unchanged.</translation>
    </message>
    <message>
        <source>Dateifehler:</source>
        <translation>File error:</translation>
    </message>
    <message>
        <source>Die Datei kann nicht geöffnet werden:</source>
        <translation>This file cannot be opened:</translation>
    </message>
    <message>
        <source>Diese Dateien können nicht geöffnet werden:</source>
        <translation>These files cannot be opened:</translation>
    </message>
    <message>
        <source>Bilddaten beschädigt</source>
        <translation>Damaged image data</translation>
    </message>
    <message>
        <source>Die Datei wurde geöffnet, ihre Bilddaten sind aber beschädigt:</source>
        <translation>The file was opened, but its image data is damaged:</translation>
    </message>
    <message>
        <source>Diese Dateien wurden geöffnet, ihre Bilddaten sind aber beschädigt:</source>
        <translation>These files were opened, but their image data is damaged:</translation>
    </message>
    <message>
        <source>Datei kann nicht geöffnet werden</source>
        <translation>File cannot be opened</translation>
    </message>
    <message>
        <source>Dateityp wird nicht unterstützt</source>
        <translation>File type is not supported</translation>
    </message>
    <message>
        <source>Undo-Speicherplatz</source>
        <translation>Undo disk space</translation>
    </message>
    <message>
        <source>Es steht nur noch wenig Speicher für weitere Undo-Punkte zur Verfügung. Wollen Sie die Undo-Punkte automatisch bereinigen lassen?</source>
        <translation>Little disk space is left for further undo points. Do you want the undo points to be cleaned up automatically?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>DARKframes auswählen</source>
        <translation>Choose DARK frames</translation>
    </message>
    <message>
        <source>FLATframes auswählen</source>
        <translation>Choose FLAT frames</translation>
    </message>
    <message>
        <source>LIGHTframes auswählen</source>
        <translation>Choose LIGHT frames</translation>
    </message>
    <message>
        <source>Nicht genug Speicher für das Stacking-Ergebnisbild</source>
        <translation>Not enough memory for the stacked image</translation>
    </message>
    <message>
        <source>Nicht genug Speicher für die Bildverrechnung</source>
        <translation>Not enough memory to process the image</translation>
    </message>
    <message>
        <source>MyImage</source>
        <translation>MyImage</translation>
    </message>
    <message>
        <source>Masterdark</source>
        <translation>Masterdark</translation>
    </message>
    <message>
        <source>Masterflat</source>
        <translation>Masterflat</translation>
    </message>
    <message>
        <source>Masterlight</source>
        <translation>Masterlight</translation>
    </message>
    <message>
        <source>gestapeltes Bild speichern</source>
        <translation>Save stacked image</translation>
    </message>
    <message>
        <source>Gestapeltes Bild einladen</source>
        <translation>Open stacked image</translation>
    </message>
    <message>
        <source>Wollen Sie das gestapelte Ergebnisbild einladen?</source>
        <translation>Do you want to open the stacked image?</translation>
    </message>
    <message>
        <source>Alle Dateien</source>
        <translation>All files</translation>
    </message>
    <message>
        <source>Beispielprojekte können nicht überschrieben werden.</source>
        <translation>Example projects cannot be overwritten.</translation>
    </message>
    <message>
        <source>Bild einladen</source>
        <translation>Load image</translation>
    </message>
    <message>
        <source>Bilder auswählen</source>
        <translation>Select images</translation>
    </message>
    <message>
        <source>Bildsequenz laden</source>
        <translation>Load image sequence</translation>
    </message>
    <message>
        <source>Die Übergabedatei enthält keine Bilder.</source>
        <translation>The hand-over file contains no images.</translation>
    </message>
    <message>
        <source>Die Übergabedatei enthält ungültige Dateinamen:</source>
        <translation>The hand-over file contains invalid file names:</translation>
    </message>
    <message>
        <source>Die Übergabedatei konnte nicht gelesen werden.</source>
        <translation>The hand-over file could not be read.</translation>
    </message>
    <message>
        <source>Es können maximal %1 Bilder geladen werden.</source>
        <translation>At most %1 images can be loaded.</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Kurvendatei einladen</source>
        <translation>Load curve file</translation>
    </message>
    <message>
        <source>Kurvendatei speichern</source>
        <translation>Save curve file</translation>
    </message>
    <message>
        <source>Kuvendatei</source>
        <translation>Curve file</translation>
    </message>
    <message>
        <source>Ladevorgang abgelehnt</source>
        <translation>Loading refused</translation>
    </message>
    <message>
        <source>MyProject</source>
        <translation>MyProject</translation>
    </message>
    <message>
        <source>Noctaro Projektdatei</source>
        <translation>Noctaro project file</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Projekt laden</source>
        <translation>Load project</translation>
    </message>
    <message>
        <source>Projekt nicht gespeichert. Speichern?</source>
        <translation>Project not saved. Save it?</translation>
    </message>
    <message>
        <source>Projekt speichern</source>
        <translation>Save project</translation>
    </message>
    <message>
        <source>Projekt überschreiben nicht nöglich</source>
        <translation>Project cannot be overwritten</translation>
    </message>
    <message>
        <source>Projektdateien sind nicht kompatibel.</source>
        <translation>Project files are not compatible.</translation>
    </message>
    <message>
        <source>Projektdateien unvollständig.</source>
        <translation>Project files incomplete.</translation>
    </message>
    <message>
        <source>Undo recovery</source>
        <translation>Undo recovery</translation>
    </message>
    <message>
        <source>Undo-Stufen konnten nicht kopiert werden</source>
        <translation>Undo levels could not be copied</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Während einer Berechnung können keine neue Bilddaten geladen werden.</source>
        <translation>No new image data can be loaded during a computation.</translation>
    </message>
    <message>
        <source>konnte nicht erstellt werden</source>
        <translation>could not be created</translation>
    </message>
    <message>
        <source>noctaro Einzelbild laden</source>
        <translation>Load noctaro single image</translation>
    </message>
    <message>
        <source>Projekt gespeichert</source>
        <translation>Project saved</translation>
    </message>
    <message>
        <source>ist ein Ordner, keine Projektdatei.</source>
        <translation>is a folder, not a project file.</translation>
    </message>
    <message>
        <source>ist keine gewöhnliche Datei.</source>
        <translation>is not a regular file.</translation>
    </message>
    <message>
        <source>ist eine Datei.</source>
        <translation>is a file.</translation>
    </message>
    <message>
        <source>ist kein Ordner.</source>
        <translation>is not a folder.</translation>
    </message>
    <message>
        <source>Der Datenordner des Projekts kann dort nicht angelegt werden.</source>
        <translation>The project's data folder cannot be made there.</translation>
    </message>
    <message>
        <source>ist ein symbolischer Link, kein Ordner.</source>
        <translation>is a symbolic link, not a folder.</translation>
    </message>
    <message>
        <source>Das Speichern braucht diesen Namen für eine vorläufige Datei.</source>
        <translation>Saving needs this name for a temporary file.</translation>
    </message>
</context>
<context>
    <name>QMessageBox</name>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>QWidget</name>
    <message>
        <source>Die Kurve konnte nicht gespeichert werden: </source>
        <translation>The curve could not be saved: </translation>
    </message>
    <message>
        <source>Kurve</source>
        <translation>Curve</translation>
    </message>
    <message>
        <source>eSplEffect centered</source>
        <translation>Centerd</translation>
    </message>
    <message>
        <source>eSplEffect constant low</source>
        <translation>Constant low</translation>
    </message>
    <message>
        <source>eSplEffect custom</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>eSplEffect cut extremes</source>
        <translation>Cut extremes</translation>
    </message>
    <message>
        <source>eSplEffect extremes</source>
        <translation>Extremes</translation>
    </message>
    <message>
        <source>eSplEffect flat</source>
        <translation>Flat</translation>
    </message>
    <message>
        <source>eSplEffect lights</source>
        <translation>Lights</translation>
    </message>
    <message>
        <source>eSplEffect midtones</source>
        <translation>Midtones</translation>
    </message>
    <message>
        <source>eSplEffect protect light</source>
        <translation>Protect lights</translation>
    </message>
    <message>
        <source>eSplEffect protect light&amp;shadow</source>
        <translation>Protect lights and shadows</translation>
    </message>
    <message>
        <source>eSplEffect protect shadow</source>
        <translation>Protect shadows</translation>
    </message>
    <message>
        <source>eSplEffect shadows</source>
        <translation>Shadows</translation>
    </message>
    <message>
        <source>eSplGradation Artwork</source>
        <translation>Artwork</translation>
    </message>
    <message>
        <source>eSplGradation bright light</source>
        <translation>Bright light</translation>
    </message>
    <message>
        <source>eSplGradation compress</source>
        <translation>Compress</translation>
    </message>
    <message>
        <source>eSplGradation compress intense</source>
        <translation>Compress strongly</translation>
    </message>
    <message>
        <source>eSplGradation custom</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>eSplGradation deep shadow</source>
        <translation>Deep shadow</translation>
    </message>
    <message>
        <source>eSplGradation expand</source>
        <translation>Expand</translation>
    </message>
    <message>
        <source>eSplGradation inverted</source>
        <translation>Inverted</translation>
    </message>
    <message>
        <source>eSplGradation linear</source>
        <translation>Linear</translation>
    </message>
    <message>
        <source>eSplGradation over exposed</source>
        <translation>Overexposed</translation>
    </message>
    <message>
        <source>eSplGradation overexpand</source>
        <translation>Expand strongly</translation>
    </message>
    <message>
        <source>eSplGradation under exposed</source>
        <translation>Underexposed</translation>
    </message>
</context>
<context>
    <name>_QPreviewLabel</name>
    <message>
        <source>Bitte einen Moment Geduld</source>
        <translation>Please wait a moment</translation>
    </message>
    <message>
        <source>ESC zum abbrechen</source>
        <translation>ESC to cancel</translation>
    </message>
    <message>
        <source>Galerie wird erstellt</source>
        <translation>Creating gallery</translation>
    </message>
    <message>
        <source>Geisterbild Optimierung wird durchgeführt</source>
        <translation>Optimizing ghost removal</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>minute</translation>
    </message>
    <message>
        <source>Minuten</source>
        <translation>minutes</translation>
    </message>
    <message>
        <source>Optimale Entrauschung wird ermittelt</source>
        <translation>Finding the best denoise</translation>
    </message>
    <message>
        <source>Sekunden</source>
        <translation>seconds</translation>
    </message>
    <message>
        <source>Vorschaubilder werden erzeugt</source>
        <translation>Creating previews</translation>
    </message>
    <message>
        <source>verbleibende Berechnungszeit</source>
        <translation>remaining computation time</translation>
    </message>
</context>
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
    <message>
        <source>Bildsequenz Stapeln</source>
        <translation>Stacking image sequence</translation>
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
    <name>OperatorCatalogue</name>
    <message>
        <source>Elemente sind tiefer als %1 Ebenen verschachtelt</source>
        <translation>elements are nested deeper than %1 levels</translation>
    </message>
</context>
<context>
    <name>postprocessing</name>
    <message>
        <source>Berechnung abgebrochen</source>
        <translation>Calculation canceled</translation>
    </message>
</context>
<context>
    <name>HDRExifDockwidget</name>
    <message>
        <source>GPS auf Google Maps öffnen</source>
        <translation>Open GPS position on the map</translation>
    </message>
    <message>
        <source>tooltip GPS auf Google Maps öffnen</source>
        <translation>Opens the master exposure's GPS position on OpenStreetMap in the browser.</translation>
    </message>
</context>
<context>
    <name>HDRGradientWindow</name>
    <message>
        <source>Select a Gradient Preset</source>
        <translation>Select a Gradient Preset</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Tooltip GradientButtonPreset auswählen</source>
        <translation>Chooses this gradient preset and closes the window.</translation>
    </message>
    <message>
        <source>Fenster schließen</source>
        <translation>Closes the window without a choice.</translation>
    </message>
</context>
<context>
    <name>OutputExport</name>
    <message>
        <source>Datei ersetzen?</source>
        <translation>Replace file?</translation>
    </message>
    <message>
        <source>Schon vorhanden:</source>
        <translation>Already there:</translation>
    </message>
    <message>
        <source>Soll das Vorhandene ersetzt werden?</source>
        <translation>Replace what is there?</translation>
    </message>
    <message>
        <source>Das externe Programm wurde nicht gefunden:</source>
        <translation>The external program was not found:</translation>
    </message>
    <message>
        <source>Es wurde keine Datei geschrieben.</source>
        <translation>No file was written.</translation>
    </message>
    <message>
        <source>Das Ergebnisbild wurde gespeichert unter:</source>
        <translation>The result image was saved as:</translation>
    </message>
    <message>
        <source>Maske speichern</source>
        <translation>Save mask</translation>
    </message>
    <message>
        <source>Tiefenkarte speichern</source>
        <translation>Save depth map</translation>
    </message>
    <message>
        <source>Maske wird gespeichert</source>
        <translation>Saving mask</translation>
    </message>
    <message>
        <source>Tiefenkarte wird gespeichert</source>
        <translation>Saving depth map</translation>
    </message>
    <message>
        <source>MyImage</source>
        <translation>MyImage</translation>
    </message>
    <message>
        <source>Nicht genug RAM zum Speichern verfügbar.</source>
        <translation>Not enough RAM available for saving.</translation>
    </message>
    <message>
        <source>Keine Maske vorhanden.</source>
        <translation>There is no mask.</translation>
    </message>
    <message>
        <source>Keine Tiefenkarte vorhanden.</source>
        <translation>There is no depth map.</translation>
    </message>
    <message>
        <source>Belichtungsreihe exportieren</source>
        <translation>Export exposure series</translation>
    </message>
    <message>
        <source>Belichtungsreihe wird exportiert.</source>
        <translation>Exporting exposure series.</translation>
    </message>
    <message>
        <source>Belichtungsreihe wird erzeugt.</source>
        <translation>Creating exposure series.</translation>
    </message>
    <message>
        <source>Belichtungsreihe erzeugen</source>
        <translation>Create exposure series</translation>
    </message>
    <message>
        <source>Wie viele Belichtungen soll die Belichtungsreihe beinhalten?</source>
        <translation>How many exposures should the exposure series contain?</translation>
    </message>
    <message>
        <source>Drei (-2, 0 EV, +2)</source>
        <translation>Three (-2, 0 EV, +2)</translation>
    </message>
    <message>
        <source>Fünf (-2 .. 0 EV .. +2)</source>
        <translation>Five (-2 .. 0 EV .. +2)</translation>
    </message>
    <message>
        <source>Neun (-4 .. 0 EV .. +4)</source>
        <translation>Nine (-4 .. 0 EV .. +4)</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Automatisch öffnen</source>
        <translation>Open automatically</translation>
    </message>
    <message>
        <source>Soll die erzeugte Belichtungsreihe in Ihrem externen Editor geöffnet werden?</source>
        <translation>Open the created exposure series in your external editor?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Dateifehler:</source>
        <translation>File error:</translation>
    </message>
    <message>
        <source>konnte nicht erstellt werden</source>
        <translation>could not be created</translation>
    </message>
    <message>
        <source>Nicht genug Arbeitsspeicher zum Speichern verfügbar.</source>
        <translation>Not enough memory available for saving.</translation>
    </message>
    <message>
        <source>Nicht geschrieben:</source>
        <translation>Not written:</translation>
    </message>
    <message>
        <source>App konnte nicht gestartet werden.</source>
        <translation>App could not be started.</translation>
    </message>
    <message>
        <source>Export nicht möglich</source>
        <translation>Export not possible</translation>
    </message>
    <message>
        <source>Beispielprojekte können nicht exportiert werden.</source>
        <translation>Example projects cannot be exported.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Das Filter-Plugin hat keinen Exportpfad angegeben.</source>
        <translation>The filter plug-in gave no export path.</translation>
    </message>
    <message>
        <source>Ungültiger Exportname des Filter-Plugins:</source>
        <translation>Invalid export name of the filter plug-in:</translation>
    </message>
    <message>
        <source>Unbekanntes Exportformat des Filter-Plugins:</source>
        <translation>Unknown export format of the filter plug-in:</translation>
    </message>
    <message>
        <source>Der temporäre Exportordner kann nicht angelegt werden.</source>
        <translation>The temporary export folder cannot be created.</translation>
    </message>
    <message>
        <source>Das Ergebnisbild konnte nicht gespeichert werden:</source>
        <translation>The result image could not be saved:</translation>
    </message>
    <message>
        <source>Nicht genug Arbeitsspeicher vorhanden.</source>
        <translation>Not enough memory available.</translation>
    </message>
    <message>
        <source>Unbekannte Bodenform für den VRML-Export.</source>
        <translation>Unknown bottom shape for the VRML export.</translation>
    </message>
    <message>
        <source>Zu wenig Speicher für den VRML-Export verfügbar.</source>
        <translation>Not enough memory available for the VRML export.</translation>
    </message>
    <message>
        <source>Speicherpfad auswählen</source>
        <translation>Choose storage folder</translation>
    </message>
    <message>
        <source>Kein Ergebnisbild vorhanden.</source>
        <translation>There is no result image.</translation>
    </message>
    <message>
        <source>Die Web-Animation konnte nicht geschrieben werden:</source>
        <translation>The web animation could not be written:</translation>
    </message>
    <message>
        <source>Video speichern</source>
        <translation>Save video</translation>
    </message>
    <message>
        <source>Das Video konnte nicht geschrieben werden:</source>
        <translation>The video could not be written:</translation>
    </message>
</context>
<context>
    <name>Statistic</name>
    <message>
        <source>Statistik</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>Programmstarts</source>
        <translation>Program starts</translation>
    </message>
    <message>
        <source>Laden &amp; Speichern</source>
        <translation>Loading &amp; saving</translation>
    </message>
    <message>
        <source>Einzelbilder eingeladen</source>
        <translation>Single images loaded</translation>
    </message>
    <message>
        <source>Ergebnisbilder gespeichert</source>
        <translation>Result images saved</translation>
    </message>
    <message>
        <source>Bestehende Projekte eingeladen</source>
        <translation>Existing projects loaded</translation>
    </message>
    <message>
        <source>Neue Projekte angelegt</source>
        <translation>New projects created</translation>
    </message>
    <message>
        <source>Größte geladene Bilddatei (in Megapixel)</source>
        <translation>Largest image loaded (in megapixels)</translation>
    </message>
    <message>
        <source>An Externe Programme übertragene Bilddateien</source>
        <translation>Images passed to external programs</translation>
    </message>
    <message>
        <source>Vom Plugin importierte Bilddateien</source>
        <translation>Images imported from the plug-in</translation>
    </message>
    <message>
        <source>Gesicherte Wiederherstellungspunkte</source>
        <translation>Undo points saved</translation>
    </message>
    <message>
        <source>Geladene Wiederherstellungspunkte</source>
        <translation>Undo points loaded</translation>
    </message>
    <message>
        <source>Einzelbilder per Drag &amp; Drop geladen</source>
        <translation>Single images loaded by drag and drop</translation>
    </message>
    <message>
        <source>Projekte per Drag &amp; Drop geladen</source>
        <translation>Projects loaded by drag and drop</translation>
    </message>
    <message>
        <source>Ordner per Drag &amp; Drop geladen</source>
        <translation>Folders loaded by drag and drop</translation>
    </message>
    <message>
        <source>Post-Processing &amp; Voreinstellungen</source>
        <translation>Post-processing &amp; presets</translation>
    </message>
    <message>
        <source>Aufwendigste Berechnung (in Sekunden)</source>
        <translation>Longest calculation (in seconds)</translation>
    </message>
    <message>
        <source>Voreinstellungen erzeugt</source>
        <translation>Presets created</translation>
    </message>
    <message>
        <source>Voreinstellungen gelöscht</source>
        <translation>Presets deleted</translation>
    </message>
    <message>
        <source>Voreinstellungen importiert</source>
        <translation>Presets imported</translation>
    </message>
    <message>
        <source>Voreinstellungen exportiert</source>
        <translation>Presets exported</translation>
    </message>
    <message>
        <source>Voreinstellungen umbenannt</source>
        <translation>Presets renamed</translation>
    </message>
    <message>
        <source>Modulnutzung</source>
        <translation>Module use</translation>
    </message>
    <message>
        <source>Bilddaten-Browser geöffnet</source>
        <translation>Image browser opened</translation>
    </message>
    <message>
        <source>EXIF-Informationen geöffnet</source>
        <translation>EXIF information opened</translation>
    </message>
    <message>
        <source>Einstellungen geöffnet</source>
        <translation>Options opened</translation>
    </message>
    <message>
        <source>Benchmark geöffnet</source>
        <translation>Benchmark opened</translation>
    </message>
    <message>
        <source>Hilfe geöffnet</source>
        <translation>Help opened</translation>
    </message>
    <message>
        <source>Homepage aufgerufen</source>
        <translation>Home page visited</translation>
    </message>
    <message>
        <source>Updatepage aufgerufen</source>
        <translation>Update page visited</translation>
    </message>
    <message>
        <source>About Fenster angezeigt</source>
        <translation>About window shown</translation>
    </message>
    <message>
        <source>Fenster zurückgesetzt</source>
        <translation>Windows reset</translation>
    </message>
    <message>
        <source>Zusatzfunktionen</source>
        <translation>Additional functions</translation>
    </message>
    <message>
        <source>Belichtungsreihe horizontal gespiegelt</source>
        <translation>Series mirrored horizontally</translation>
    </message>
    <message>
        <source>Belichtungsreihe vertikal gespiegelt</source>
        <translation>Series mirrored vertically</translation>
    </message>
    <message>
        <source>Belichtungsreihe nach links rotiert</source>
        <translation>Series rotated left</translation>
    </message>
    <message>
        <source>Belichtungsreihe nach rechts rotiert</source>
        <translation>Series rotated right</translation>
    </message>
    <message>
        <source>Megapixel/Sekunde</source>
        <translation>megapixels/second</translation>
    </message>
</context>
<context>
    <name>HDRTimelineDockWidget</name>
    <message>
        <source>Laden</source>
        <translation>Load</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>%1 - %2 Einträge - %3 GB belegt - %4 GB frei</source>
        <translation>%1 - %2 entries - %3 GB used - %4 GB free</translation>
    </message>
    <message>
        <source>tooltip Timeline-Punkt einladen</source>
        <translation>Restores the state of this undo point.</translation>
    </message>
    <message>
        <source>tooltip Timeline-Punkt löschen</source>
        <translation>Deletes this undo point from the disk.</translation>
    </message>
    <message>
        <source>Löschen eines Undo-Punktes</source>
        <translation>Deleting an undo point</translation>
    </message>
    <message>
        <source>Soll dieser Undo-Punkt wirklich gelöscht werden?</source>
        <translation>Do you really want to delete this undo point?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Undo-Eintrag</source>
        <translation>undo entry</translation>
    </message>
    <message>
        <source>Undo-Einträge</source>
        <translation>undo entries</translation>
    </message>
    <message>
        <source>verfügbar</source>
        <translation>available</translation>
    </message>
</context>
<context>
    <name>HDRWelcomeWindow</name>
    <message>
        <source>Willkommen</source>
        <translation>Welcome</translation>
    </message>
    <message>
        <source>Fenster immer anzeigen</source>
        <translation>Always show this window</translation>
    </message>
    <message>
        <source>tooltip Checkbox immer anzeigen</source>
        <translation>Shows this window at every start of the program.</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Welcome verlassen</source>
        <translation>Closes the welcome window.</translation>
    </message>
</context>
<context>
    <name>_QListWidgetWithContextMenu</name>
    <message>
        <source>zurücksetzen</source>
        <translation>reset</translation>
    </message>
</context>
<context>
    <name>HDROperators.xml</name>
    <message>
        <source>Durchschnitt</source>
        <translation>Average</translation>
    </message>
    <message>
        <source>Entropie</source>
        <translation>Entropy</translation>
    </message>
    <message>
        <source>Luminanz Distanz</source>
        <translation>Luminance distance</translation>
    </message>
    <message>
        <source>Farbmix</source>
        <translation>Color mix</translation>
    </message>
    <message>
        <source>Luminanz Entropie</source>
        <translation>Luminance entropy</translation>
    </message>
    <message>
        <source>Luminanz RGB</source>
        <translation>Luminance RGB</translation>
    </message>
    <message>
        <source>lineare Luminanz</source>
        <translation>linear luminance</translation>
    </message>
    <message>
        <source>logarithmische Luminanz</source>
        <translation>logarithmic luminance</translation>
    </message>
    <message>
        <source>quadrische Luminanz</source>
        <translation>quadratic luminance</translation>
    </message>
    <message>
        <source>Farbsättigung</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>absolute Distanz</source>
        <translation>absolute distance</translation>
    </message>
    <message>
        <source>Focus Stacking MSE</source>
        <translation>Focus stacking MSE</translation>
    </message>
    <message>
        <source>Focus Stacking MCE</source>
        <translation>Focus stacking MCE</translation>
    </message>
    <message>
        <source>Focus Stacking Pyramid MSE</source>
        <translation>Focus stacking pyramid MSE</translation>
    </message>
    <message>
        <source>Focus Stacking Pyramid MCE</source>
        <translation>Focus stacking pyramid MCE</translation>
    </message>
    <message>
        <source>Focus Stacking RGB</source>
        <translation>Focus stacking RGB</translation>
    </message>
    <message>
        <source>Focus Stacking Varianz</source>
        <translation>Focus stacking variance</translation>
    </message>
    <message>
        <source>Focus Stacking Lin</source>
        <translation>Focus stacking lin</translation>
    </message>
    <message>
        <source>Focus Stacking Lum</source>
        <translation>Focus stacking lum</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>Halo-Anpassung</source>
        <translation>Halo adjustment</translation>
    </message>
    <message>
        <source>Entrauschung</source>
        <translation>Denoising</translation>
    </message>
    <message>
        <source>Nacht-Tag</source>
        <translation>Night-day</translation>
    </message>
    <message>
        <source>Glättung</source>
        <translation>Smoothing</translation>
    </message>
    <message>
        <source>Focus Glättung</source>
        <translation>Focus smoothing</translation>
    </message>
    <message>
        <source>niedrig</source>
        <translation>low</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>high</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>little</translation>
    </message>
    <message>
        <source>scharf</source>
        <translation>sharp</translation>
    </message>
    <message>
        <source>weich</source>
        <translation>soft</translation>
    </message>
    <message>
        <source>Nacht</source>
        <translation>Night</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Day</translation>
    </message>
    <message>
        <source>hart</source>
        <translation>hard</translation>
    </message>
    <message>
        <source>tooltip Radius</source>
        <translation>Radius of the neighborhood</translation>
    </message>
    <message>
        <source>tooltip Focus Radius</source>
        <translation>Radius of the focus measure</translation>
    </message>
    <message>
        <source>tooltip Halo Anpassung</source>
        <translation>Suppresses halos at edges</translation>
    </message>
    <message>
        <source>tooltip Entrauschung</source>
        <translation>Smooth the noise of the weights</translation>
    </message>
    <message>
        <source>tooltip Nacht-Tag</source>
        <translation>Prefer darker or brighter exposures</translation>
    </message>
    <message>
        <source>tooltip Glättung</source>
        <translation>Smooth the transitions between exposures</translation>
    </message>
    <message>
        <source>tooltip Focus Glättung</source>
        <translation>Smooth the transitions between focus planes</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHDRaverage</source>
        <translation>Mean of all exposures</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFastHDRentropy</source>
        <translation>Weighted by information content</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFastHDRdistance</source>
        <translation>Weighted by the distance to mid brightness</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFastHDRrgrbgb</source>
        <translation>Weighted by the color channels</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHDRlumentropy</source>
        <translation>Weighted by brightness and information content</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHDRlumrgb</source>
        <translation>Weighted by brightness and color</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHDRlinear</source>
        <translation>Weighted linearly by brightness</translation>
    </message>
</context>
<context>
    <name>HDRPresetCombineWindow</name>
    <message>
        <source>Voreinstellungen kombinieren</source>
        <translation>Combine presets</translation>
    </message>
    <message>
        <source>PostProcessing Preset A</source>
        <translation>First preset (A)</translation>
    </message>
    <message>
        <source>PostProcessing Preset B</source>
        <translation>Second preset (B)</translation>
    </message>
    <message>
        <source>tooltip Preset Groupbox A</source>
        <translation>Preview of the first preset</translation>
    </message>
    <message>
        <source>tooltip Preset Groupbox B</source>
        <translation>Preview of the second preset</translation>
    </message>
    <message>
        <source>tooltip Preset Groupbox Result</source>
        <translation>Preview of the combined preset</translation>
    </message>
    <message>
        <source>Addieren</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Kombinieren</source>
        <translation>Combine</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Kombinieren ausführen</source>
        <translation>Combine the presets</translation>
    </message>
    <message>
        <source>Kombinieren abbrechen</source>
        <translation>Cancel combining</translation>
    </message>
    <message>
        <source>HDRPresetCombineWindow Addition</source>
        <translation>The operators of preset A run before those of preset B. The result is saved as a new user preset.</translation>
    </message>
    <message>
        <source>Vergeben sie einen Namen:</source>
        <translation>Enter a name:</translation>
    </message>
</context>
<context>
    <name>HDRAlgorithmBrowser</name>
    <message>
        <source>Varianten-Browser</source>
        <translation>Variants Browser</translation>
    </message>
    <message>
        <source>Browser schließen</source>
        <translation>Close Browser</translation>
    </message>
    <message>
        <source>tooltip VariantenBrowser schließen</source>
        <translation>Closes the browser without applying a variant.</translation>
    </message>
</context>
<context>
    <name>HDRHistoryView</name>
    <message>
        <source>History Viewer</source>
        <translation>History Viewer</translation>
    </message>
    <message>
        <source>Bilder</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>Projekte</source>
        <translation>Projects</translation>
    </message>
    <message>
        <source>heute</source>
        <translation>today</translation>
    </message>
    <message>
        <source>1 Woche</source>
        <translation>1 week</translation>
    </message>
    <message>
        <source>1 Monat</source>
        <translation>1 month</translation>
    </message>
    <message>
        <source>3 Monate</source>
        <translation>3 months</translation>
    </message>
    <message>
        <source>1 Jahr</source>
        <translation>1 year</translation>
    </message>
    <message>
        <source>alle</source>
        <translation>all</translation>
    </message>
    <message>
        <source>History löschen</source>
        <translation>Clear History</translation>
    </message>
    <message>
        <source>Automatisch</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>History Exit</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>tooltip Histoyview ImageButton</source>
        <translation>Shows the entries of single images and exposure series.</translation>
    </message>
    <message>
        <source>tooltip Histoyview ProjectButton</source>
        <translation>Shows the entries of projects.</translation>
    </message>
    <message>
        <source>Tooltip History Daysback</source>
        <translation>Shows only the entries of the chosen period.</translation>
    </message>
    <message>
        <source>tooltip History löschen</source>
        <translation>Deletes every entry of the history.</translation>
    </message>
    <message>
        <source>tooltip History automatisch</source>
        <translation>Pages through the entries automatically.</translation>
    </message>
    <message>
        <source>tooltip Historyview verlassen</source>
        <translation>Closes the history.</translation>
    </message>
    <message>
        <source>History löschen?</source>
        <translation>Clear history?</translation>
    </message>
    <message>
        <source>Wollen Sie alle History Einträge endgültig löschen?</source>
        <translation>Do you want to delete every history entry for good?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>keine Einträge gefunden</source>
        <translation>no entries found</translation>
    </message>
    <message>
        <source>Eintrag</source>
        <translation>Entry</translation>
    </message>
    <message>
        <source>Auflösung</source>
        <translation>Resolution</translation>
    </message>
    <message>
        <source>Megapixel</source>
        <translation>megapixels</translation>
    </message>
    <message>
        <source>Kameradaten</source>
        <translation>Camera data</translation>
    </message>
    <message>
        <source>Hinzugefügt</source>
        <translation>Added</translation>
    </message>
</context>
<context>
    <name>CCropWindow</name>
    <message>
        <source>Crop Window Title</source>
        <translation>Crop and caption</translation>
    </message>
    <message>
        <source>Crop Window Exposure Series Title</source>
        <translation>Crop exposure series</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>tooltip Crop Window Speichern</source>
        <translation>Save the image</translation>
    </message>
    <message>
        <source>tooltip Crop Window Abbrechen</source>
        <translation>Save nothing</translation>
    </message>
    <message>
        <source>tooltip Crop Window Exposure Series Übernehmen</source>
        <translation>Keep the exposure series</translation>
    </message>
    <message>
        <source>tooltip Crop Window Exposure Series Abbrechen</source>
        <translation>Leave the exposure series unchanged</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Free</source>
        <translation>Free</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Free_AB_Fixed</source>
        <translation>Image proportions</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Free_AB</source>
        <translation>User-defined</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Foto</source>
        <translation>Photo</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Mittelformat_Kleinst</source>
        <translation>Medium format 4.5 x 6</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Mittelformat_Klassisch</source>
        <translation>Medium format 6 x 6</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Mittelformat_Rechteckig</source>
        <translation>Medium format 6 x 7</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Mittelformat_Gross</source>
        <translation>Medium format 6 x 9</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Pocket_Film</source>
        <translation>Pocket film</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Instamatic_Filme</source>
        <translation>Instamatic film</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Kleinbild_Halbformate</source>
        <translation>35 mm half frame</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Minox_Filme</source>
        <translation>Minox film</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Portraet</source>
        <translation>Ratio</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Din_A4</source>
        <translation>A4</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Din_B4</source>
        <translation>B4</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Din_C4</source>
        <translation>C4</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Din_D4</source>
        <translation>D4</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Goldener_Schnitt</source>
        <translation>Golden section</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Postkarte</source>
        <translation>Postcard</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Postkarte_Gross</source>
        <translation>Large postcard</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Postkarte_US</source>
        <translation>US postcard</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Postkarte_US_Gross</source>
        <translation>Large US postcard</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Monitor</source>
        <translation>Screen</translation>
    </message>
    <message>
        <source>(hoch)</source>
        <translation>(portrait)</translation>
    </message>
    <message>
        <source>Texteingabe</source>
        <translation>Caption</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>tooltip Crop Window Reset</source>
        <translation>Reset everything to the start values</translation>
    </message>
    <message>
        <source>tooltip Crop Window Reset Aspect Ratio</source>
        <translation>Reset the selection to the default rectangle</translation>
    </message>
    <message>
        <source>tooltip Crop Window Aspect Ratio</source>
        <translation>Proportions of the crop</translation>
    </message>
    <message>
        <source>tooltip Crop Window Aspect Ratio Value A</source>
        <translation>Width side of the proportions</translation>
    </message>
    <message>
        <source>tooltip Crop Window Aspect Ratio Value B</source>
        <translation>Height side of the proportions</translation>
    </message>
    <message>
        <source>tooltip Crop Window Helplines None</source>
        <translation>No guides</translation>
    </message>
    <message>
        <source>tooltip Crop Window Helplines GoldenerSchnitt</source>
        <translation>Golden section guides</translation>
    </message>
    <message>
        <source>tooltip Crop Window Helplines Drittel</source>
        <translation>Rule of thirds guides</translation>
    </message>
    <message>
        <source>tooltip Crop Window Helplines GoldenSpiral</source>
        <translation>Golden spiral</translation>
    </message>
    <message>
        <source>tooltip Crop Window Center Marking</source>
        <translation>Mark the centre of the crop</translation>
    </message>
    <message>
        <source>tooltip Crop Window Helplines GoldenSpiral FlipX</source>
        <translation>Mirror the spiral left to right</translation>
    </message>
    <message>
        <source>tooltip Crop Window Helplines GoldenSpiral FlipY</source>
        <translation>Mirror the spiral top to bottom</translation>
    </message>
    <message>
        <source>tooltip Crop Window SubTitle</source>
        <translation>Caption written into the saved image</translation>
    </message>
    <message>
        <source>tooltip Crop Window Background</source>
        <translation>Caption on a darkened box</translation>
    </message>
    <message>
        <source>tooltip Crop Window Font Small</source>
        <translation>Small text</translation>
    </message>
    <message>
        <source>tooltip Crop Window Font Normal</source>
        <translation>Medium text</translation>
    </message>
    <message>
        <source>tooltip Crop Window Font Large</source>
        <translation>Large text</translation>
    </message>
    <message>
        <source>tooltip Crop Window Position Bottom</source>
        <translation>Caption at the bottom</translation>
    </message>
    <message>
        <source>tooltip Crop Window Position Top</source>
        <translation>Caption at the top</translation>
    </message>
</context>
<context>
    <name>HDRMainWindow</name>
    <message>
        <source>Seite nicht geöffnet</source>
        <translation>Page not opened</translation>
    </message>
    <message>
        <source>Die Seite %1 kann nicht geöffnet werden: Auf diesem System ist kein Web-Browser eingerichtet.</source>
        <translation>The page %1 cannot be opened: no web browser is set up on this system.</translation>
    </message>
    <message>
        <source>Hilfe nicht geöffnet</source>
        <translation>Help not opened</translation>
    </message>
    <message>
        <source>Die Hilfe kann nicht angezeigt werden: Die Datei %1 fehlt.</source>
        <translation>The help cannot be shown: the file %1 is missing.</translation>
    </message>
    <message>
        <source>Die Hilfe %1 kann nicht angezeigt werden: Auf diesem System ist kein PDF-Programm eingerichtet.</source>
        <translation>The help %1 cannot be shown: no program for PDF files is set up on this system.</translation>
    </message>
</context>
<context>
    <name>FilmTypeCatalogue</name>
    <message>
        <source>Filmtyp „%1“: Wert „%2“ von „%3“ ist keine endliche Zahl (als 0 gelesen)</source>
        <translation>film type “%1”: value “%2” of “%3” is not a finite number (read as 0)</translation>
    </message>
</context>
<context>
    <name>CGeometryPainter</name>
    <message>
        <source>Geometry Painter</source>
        <translation>Geometry mask editor</translation>
    </message>
    <message>
        <source>Rundung</source>
        <translation>Roundness</translation>
    </message>
    <message>
        <source>Raute</source>
        <translation>Rhombus</translation>
    </message>
    <message>
        <source>Rechteck</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>Schärfe</source>
        <translation>Sharpness</translation>
    </message>
    <message>
        <source>Weich</source>
        <translation>Soft</translation>
    </message>
    <message>
        <source>Scharf</source>
        <translation>Sharp</translation>
    </message>
    <message>
        <source>Stärke</source>
        <translation>Strength</translation>
    </message>
    <message>
        <source>Gering</source>
        <translation>Low</translation>
    </message>
    <message>
        <source>Hoch</source>
        <translation>High</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Finish</translation>
    </message>
    <message>
        <source>Darstellung stark</source>
        <translation>Strong overlay</translation>
    </message>
    <message>
        <source>Darstellung normal</source>
        <translation>Normal overlay</translation>
    </message>
    <message>
        <source>Darstellung schwach</source>
        <translation>Faint overlay</translation>
    </message>
    <message>
        <source>Alle Geometrien löschen</source>
        <translation>Delete all shapes</translation>
    </message>
    <message>
        <source>Sollen alle Geometrien wirklich gelöscht werden?</source>
        <translation>Do you really want to delete all shapes?</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Exponent</source>
        <translation>Form of the selected shape: from a rhombus through an ellipse to a rectangle.</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Sharpness</source>
        <translation>Sharpness of the selected shape's edge.</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Intensity</source>
        <translation>Strength of the effect inside the selected shape.</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Reset</source>
        <translation>Delete all shapes.</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Beenden</source>
        <translation>Close the window; every change is already applied.</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Add Positive</source>
        <translation>Add a shape inside which the effect applies.</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Add Negative</source>
        <translation>Add a shape inside which the effect is removed.</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Invert Selected</source>
        <translation>Invert the selected shape (positive/negative).</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Duplicate Selected</source>
        <translation>Duplicate the selected shape.</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Delete Selected</source>
        <translation>Delete the selected shape.</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Invert All</source>
        <translation>Invert all shapes.</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Display Geometries None</source>
        <translation>Show no masks.</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Display Geometries Single</source>
        <translation>Show the mask of the selected shape; a right click chooses the strength.</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Display Geometries All</source>
        <translation>Show the masks of all shapes; a right click chooses the strength.</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Select Next Geometry</source>
        <translation>Select the next shape.</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Select Previous Geometry</source>
        <translation>Select the previous shape.</translation>
    </message>
</context>
<context>
    <name>CStencilPainter</name>
    <message>
        <source>Stencil Painter</source>
        <translation>Retouch</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Größe</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Selektierter Bereich</source>
        <translation>Selected area</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Finish</translation>
    </message>
    <message>
        <source>Korrektureinheiten</source>
        <translation>Corrections</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Korrektur löschen</source>
        <translation>Delete correction</translation>
    </message>
    <message>
        <source>Soll die ausgewählte Korrektur wirklich gelöscht werden?</source>
        <translation>Do you really want to delete the selected correction?</translation>
    </message>
    <message>
        <source>Alle Korrekturen löschen</source>
        <translation>Delete all corrections</translation>
    </message>
    <message>
        <source>Sollen alle Korrekturen wirklich gelöscht werden?</source>
        <translation>Do you really want to delete all corrections?</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Zoom</source>
        <translation>Magnification of the view</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Show Variation</source>
        <translation>Variation view: makes dust and scratches stand out</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Variation Intensity</source>
        <translation>Strength of the variation view</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Stencil Active</source>
        <translation>Show the corrections in the image</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Show Sources</source>
        <translation>Show all source areas</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Recalc All</source>
        <translation>Search all automatic source areas again</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Delete All</source>
        <translation>Delete all corrections</translation>
    </message>
    <message>
        <source>tooltip Stencil Window New Stencil</source>
        <translation>New correction: the next click into the image places it</translation>
    </message>
    <message>
        <source>tooltip Stencil Window New Stencil Size</source>
        <translation>Size of new corrections</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Stencil Size</source>
        <translation>Size of the selected correction</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Best Match</source>
        <translation>Search the source area automatically again</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Delete</source>
        <translation>Delete the selected correction</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Finish</source>
        <translation>Close the retouch window</translation>
    </message>
</context>
<context>
    <name>CTextureSelector</name>
    <message>
        <source>Texture Selector</source>
        <translation>Texture Selector</translation>
    </message>
</context>
<context>
    <name>CRawModule</name>
    <message>
        <source>Raw Adjust Window</source>
        <translation>RAW Adjust</translation>
    </message>
    <message>
        <source>Unbearbeitet</source>
        <translation>Unedited</translation>
    </message>
    <message>
        <source>Anwenden</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Reset To Defaults</source>
        <translation>Resets every value to its default. The name and profile stay.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Anwenden</source>
        <translation>Applies the settings to every image of the exposure series and closes the window.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Schließen</source>
        <translation>Closes the window without applying the settings.</translation>
    </message>
    <message>
        <source>Einstellungen zurücksetzen</source>
        <translation>Reset settings</translation>
    </message>
    <message>
        <source>Sollen alle Einstellungen auf Standardwerte zurückgesetzt werden?</source>
        <translation>Should all settings be reset to their defaults?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>CRawModuleSelector</name>
    <message>
        <source>tooltip Raw Adjust Window Category Selector All</source>
        <translation>Show all groups</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Category Selector %1</source>
        <translation>Show only the group “%1”</translation>
    </message>
</context>
<context>
    <name>CRawModuleOptions</name>
    <message>
        <source>tooltip Raw Adjust Window Preview Mode</source>
        <translation>Preview: compute on the reduced preview picture (fast) or on the full-size picture.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Smooth Transform</source>
        <translation>Draw the zoomed preview smoothed.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Zoom</source>
        <translation>Zoom of the preview</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
</context>
<context>
    <name>CRawModuleCheckBoxDescContainer</name>
    <message>
        <source>Automatisch einpassen</source>
        <translation>Fit automatically</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window DistortionAutofit</source>
        <translation>Fits the corrected image into the frame automatically.</translation>
    </message>
    <message>
        <source>360-Grad Panorama-Modus</source>
        <translation>360-degree panorama mode</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window PanoramaMode</source>
        <translation>360-degree panorama mode: the edges wrap around.</translation>
    </message>
</context>
<context>
    <name>CRawModuleExposure</name>
    <message>
        <source>Masterbild</source>
        <translation>Master image</translation>
    </message>
</context>
<context>
    <name>CRawModuleControls</name>
    <message>
        <source>Bereich zurücksetzen</source>
        <translation>Reset section</translation>
    </message>
    <message>
        <source>Sollen die Einstellungen von diesem Bereich auf Standardwerte zurückgesetzt werden?</source>
        <translation>Reset the settings of this section to their defaults?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Grid</source>
        <translation>Shows a grid over the preview.</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Größe</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Grid Size</source>
        <translation>Size of the grid cells.</translation>
    </message>
    <message>
        <source>Sichtbarkeit</source>
        <translation>Visibility</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Grid Visibility</source>
        <translation>Visibility of the grid.</translation>
    </message>
    <message>
        <source>Farbe</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Weißabgleich Farbe Pipette</source>
        <translation>Pick the white-balance color from the image.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Weißabgleich Farbe Zurücksetzen</source>
        <translation>Reset the white-balance color.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Group Defaults</source>
        <translation>Resets this section to its defaults.</translation>
    </message>
</context>
<context>
    <name>CRawModuleProfileControls</name>
    <message>
        <source>tooltip Raw Adjust Window Reset To Profile</source>
        <translation>Resets the settings to the values stored in the profile.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window List Of Profiles</source>
        <translation>The camera profiles.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Save Profile</source>
        <translation>Saves the settings into the profile.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Set Auto Profile</source>
        <translation>Selects the profile of the loaded camera.</translation>
    </message>
    <message>
        <source>Profile (%1):</source>
        <translation>Profiles (%1):</translation>
    </message>
    <message>
        <source>Einstellungen zurücksetzen</source>
        <translation>Reset settings</translation>
    </message>
    <message>
        <source>Sollen die Einstellungen auf die gespeicherten Werte zurückgesetzt werden?</source>
        <translation>Reset the settings to the stored values?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Einstellungen speichern</source>
        <translation>Save settings</translation>
    </message>
    <message>
        <source>Sollen die Einstellungen gespeichert werden?</source>
        <translation>Save the settings?</translation>
    </message>
    <message>
        <source>Profil speichern</source>
        <translation>Save profile</translation>
    </message>
    <message>
        <source>Soll das Profil gespeichert werden?</source>
        <translation>Save the profile?</translation>
    </message>
</context>
<context>
    <name>CRawModuleSliderDescContainer</name>
    <message>
        <source>Temperatur</source>
        <translation>Temperature</translation>
    </message>
    <message>
        <source>kalt</source>
        <translation>cold</translation>
    </message>
    <message>
        <source>warm</source>
        <translation>warm</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Weißabgleich Temperatur</source>
        <translation>Color temperature of the white balance in kelvin.</translation>
    </message>
    <message>
        <source>Qualität</source>
        <translation>Quality</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>low</translation>
    </message>
    <message>
        <source>hoch </source>
        <translation>high </translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Qualität</source>
        <translation>Quality level of noise reduction and sharpening.</translation>
    </message>
    <message>
        <source>Entrauschen</source>
        <translation>Denoise</translation>
    </message>
    <message>
        <source>niedrig</source>
        <translation>low</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>high</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Entrauschen</source>
        <translation>Strength of the noise reduction.</translation>
    </message>
    <message>
        <source>Farbwolken</source>
        <translation>Color clouds</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation>weak</translation>
    </message>
    <message>
        <source>stark</source>
        <translation>strong</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Farbwolken</source>
        <translation>Removes colored noise clouds.</translation>
    </message>
    <message>
        <source>Banding</source>
        <translation>Banding</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Banding</source>
        <translation>Removes banding stripes.</translation>
    </message>
    <message>
        <source>Glätten</source>
        <translation>Smooth</translation>
    </message>
    <message>
        <source>rau</source>
        <translation>rough</translation>
    </message>
    <message>
        <source>glatt</source>
        <translation>smooth</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Glätten</source>
        <translation>Smooths the image.</translation>
    </message>
    <message>
        <source>Hotpixel</source>
        <translation>Hot pixels</translation>
    </message>
    <message>
        <source>scharf</source>
        <translation>sharp</translation>
    </message>
    <message>
        <source>weich</source>
        <translation>soft</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Hotpixel</source>
        <translation>Removes hot pixels.</translation>
    </message>
    <message>
        <source>Schärfen</source>
        <translation>Sharpen</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Schärfen</source>
        <translation>Strength of the sharpening.</translation>
    </message>
    <message>
        <source>Cyan/Rot</source>
        <translation>Cyan/Red</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>Rot</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance CyanRot</source>
        <translation>Balance between cyan and red.</translation>
    </message>
    <message>
        <source>Magenta/Grün</source>
        <translation>Magenta/Green</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Grün</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance MagentaGrün</source>
        <translation>Balance between magenta and green.</translation>
    </message>
    <message>
        <source>Gelb/Blau</source>
        <translation>Yellow/Blue</translation>
    </message>
    <message>
        <source>Gelb</source>
        <translation>Yellow</translation>
    </message>
    <message>
        <source>Blau</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance GelbBlau</source>
        <translation>Balance between yellow and blue.</translation>
    </message>
    <message>
        <source>Weiß</source>
        <translation>White</translation>
    </message>
    <message>
        <source>dunkel</source>
        <translation>dark</translation>
    </message>
    <message>
        <source>hell</source>
        <translation>bright</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Weiß</source>
        <translation>Level of the whites.</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Weiß CyanRot</source>
        <translation>Cyan-red balance of the whites.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Weiß MagentaGrün</source>
        <translation>Magenta-green balance of the whites.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Weiß GelbBlau</source>
        <translation>Yellow-blue balance of the whites.</translation>
    </message>
    <message>
        <source>Schwarz</source>
        <translation>Black</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Schwarz</source>
        <translation>Level of the blacks.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Schwarz CyanRot</source>
        <translation>Cyan-red balance of the blacks.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Schwarz MagentaGrün</source>
        <translation>Magenta-green balance of the blacks.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Schwarz GelbBlau</source>
        <translation>Yellow-blue balance of the blacks.</translation>
    </message>
    <message>
        <source>Brillianz</source>
        <translation>Brilliance</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>brilliant</source>
        <translation>brilliant</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Brillianz</source>
        <translation>Brilliance of the image.</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Helligkeit</source>
        <translation>Brightness (gamma) of the image.</translation>
    </message>
    <message>
        <source>Dynamische Helligkeit</source>
        <translation>Dynamic brightness</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Dynamische Helligkeit</source>
        <translation>Dynamic brightness of the image.</translation>
    </message>
    <message>
        <source>Kontrast</source>
        <translation>Contrast</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Kontrast</source>
        <translation>Contrast of the image.</translation>
    </message>
    <message>
        <source>Schatten</source>
        <translation>Shadows</translation>
    </message>
    <message>
        <source>dunkler</source>
        <translation>darker</translation>
    </message>
    <message>
        <source>heller</source>
        <translation>brighter</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Schatten</source>
        <translation>Brightens or darkens the shadows.</translation>
    </message>
    <message>
        <source>Lichter</source>
        <translation>Highlights</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Lichter</source>
        <translation>Brightens or darkens the highlights.</translation>
    </message>
    <message>
        <source>Schwarzpunkt</source>
        <translation>Black point</translation>
    </message>
    <message>
        <source>schwarz</source>
        <translation>black</translation>
    </message>
    <message>
        <source>grau</source>
        <translation>gray</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Schwarzpunkt</source>
        <translation>Black point of the image.</translation>
    </message>
    <message>
        <source>Weißpunkt</source>
        <translation>White point</translation>
    </message>
    <message>
        <source>weiß</source>
        <translation>white</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Weißpunkt</source>
        <translation>White point of the image.</translation>
    </message>
    <message>
        <source>Klarheit</source>
        <translation>Clarity</translation>
    </message>
    <message>
        <source>klar</source>
        <translation>clear</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Klarheit</source>
        <translation>Strength of the clarity.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Klarheit Schatten</source>
        <translation>Weight of the clarity in the shadows.</translation>
    </message>
    <message>
        <source>Mitteltöne</source>
        <translation>Midtones</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Klarheit Mitteltöne</source>
        <translation>Weight of the clarity in the midtones.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Klarheit Lichter</source>
        <translation>Weight of the clarity in the highlights.</translation>
    </message>
    <message>
        <source>Mikrodetails</source>
        <translation>Micro details</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Mikrodetails</source>
        <translation>Strength of the micro details.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Mikrodetails Schatten</source>
        <translation>Weight of the micro details in the shadows.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Mikrodetails Mitteltöne</source>
        <translation>Weight of the micro details in the midtones.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Mikrodetails Lichter</source>
        <translation>Weight of the micro details in the highlights.</translation>
    </message>
    <message>
        <source>Beugung Grün</source>
        <translation>Diffraction green</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Beugung Grün</source>
        <translation>Shifts the green channel against chromatic aberration.</translation>
    </message>
    <message>
        <source>Beugung Blau</source>
        <translation>Diffraction blue</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Beugung Blau</source>
        <translation>Shifts the blue channel against chromatic aberration.</translation>
    </message>
    <message>
        <source>Beugung Rot</source>
        <translation>Diffraction red</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Beugung Rot</source>
        <translation>Shifts the red channel against chromatic aberration.</translation>
    </message>
    <message>
        <source>Aberrationsk.</source>
        <translation>Aberration corr.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Aberrationskorrektur</source>
        <translation>Strength of the aberration correction.</translation>
    </message>
    <message>
        <source>Farbdynamik</source>
        <translation>Vibrance</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Farbdynamik</source>
        <translation>Vibrance of the image.</translation>
    </message>
    <message>
        <source>Leuchtkraft</source>
        <translation>Luminosity</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Leuchtkraft</source>
        <translation>Intensity of the colors.</translation>
    </message>
    <message>
        <source>farblos</source>
        <translation>colorless</translation>
    </message>
    <message>
        <source>farbig</source>
        <translation>colorful</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Schatten</source>
        <translation>Colorfulness of the shadows.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Lichter</source>
        <translation>Colorfulness of the highlights.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Rot</source>
        <translation>Strengthens or weakens the red hues.</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Orange</source>
        <translation>Strengthens or weakens the orange hues.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Gelb</source>
        <translation>Strengthens or weakens the yellow hues.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Grün</source>
        <translation>Strengthens or weakens the green hues.</translation>
    </message>
    <message>
        <source>Himmelblau</source>
        <translation>Sky blue</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Himmelblau</source>
        <translation>Strengthens or weakens the sky-blue hues.</translation>
    </message>
    <message>
        <source>Königsblau</source>
        <translation>Royal blue</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Königsblau</source>
        <translation>Strengthens or weakens the royal-blue hues.</translation>
    </message>
    <message>
        <source>Violett</source>
        <translation>Violet</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Violett</source>
        <translation>Strengthens or weakens the violet hues.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Magenta</source>
        <translation>Strengthens or weakens the magenta hues.</translation>
    </message>
    <message>
        <source>Randlicht</source>
        <translation>Edge light</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Randlicht</source>
        <translation>Darkens or brightens the edges of the image.</translation>
    </message>
    <message>
        <source>Linsenkorrektur</source>
        <translation>Lens correction</translation>
    </message>
    <message>
        <source>Tonne</source>
        <translation>Barrel</translation>
    </message>
    <message>
        <source>Kissen</source>
        <translation>Pincushion</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Linsenkorrektur</source>
        <translation>Corrects barrel and pincushion distortion.</translation>
    </message>
    <message>
        <source>Drehung</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>links</source>
        <translation>left</translation>
    </message>
    <message>
        <source>rechts</source>
        <translation>right</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Drehung</source>
        <translation>Rotates the image in minutes of arc.</translation>
    </message>
    <message>
        <source>Vertikal</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>vorn</source>
        <translation>front</translation>
    </message>
    <message>
        <source>hinten</source>
        <translation>back</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Vertikal</source>
        <translation>Vertical perspective.</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Horizontal</source>
        <translation>Horizontal perspective.</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>kleiner</source>
        <translation>smaller</translation>
    </message>
    <message>
        <source>größer</source>
        <translation>larger</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Zoom</source>
        <translation>Enlarges or reduces the image.</translation>
    </message>
    <message>
        <source>Trapez L-R</source>
        <translation>Keystone L-R</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Trapez Vertikal</source>
        <translation>Keystone correction, left against right.</translation>
    </message>
    <message>
        <source>Trapez O-U</source>
        <translation>Keystone T-B</translation>
    </message>
    <message>
        <source>oben</source>
        <translation>top</translation>
    </message>
    <message>
        <source>unten</source>
        <translation>bottom</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Trapez Horizontal</source>
        <translation>Keystone correction, top against bottom.</translation>
    </message>
    <message>
        <source>Strecken L-R</source>
        <translation>Stretch L-R</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Strecken Horizontal</source>
        <translation>Stretches the image from left to right.</translation>
    </message>
    <message>
        <source>Strecken O-U</source>
        <translation>Stretch T-B</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Strecken Vertikal</source>
        <translation>Stretches the image from top to bottom.</translation>
    </message>
    <message>
        <source>Aspekt</source>
        <translation>Aspect</translation>
    </message>
    <message>
        <source>schmal</source>
        <translation>narrow</translation>
    </message>
    <message>
        <source>breit</source>
        <translation>wide</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Aspekt</source>
        <translation>Aspect ratio of the image.</translation>
    </message>
    <message>
        <source>Verschiebung L-R</source>
        <translation>Shift L-R</translation>
    </message>
    <message>
        <source>rechts </source>
        <translation>right </translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Verschiebung L-R</source>
        <translation>Shifts the image to the left or right.</translation>
    </message>
    <message>
        <source>Verschiebung O-U</source>
        <translation>Shift T-B</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Verschiebung O-U</source>
        <translation>Shifts the image up or down.</translation>
    </message>
    <message>
        <source>Dunst &amp; Nebel</source>
        <translation>Haze &amp; fog</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX DunstNebel</source>
        <translation>Adds haze and fog.</translation>
    </message>
    <message>
        <source>Spitzlichter retten</source>
        <translation>Recover highlights</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Spitzlichter Retten</source>
        <translation>Recovers blown highlights.</translation>
    </message>
    <message>
        <source>Sepia</source>
        <translation>Sepia</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Sepia</source>
        <translation>Sepia toning.</translation>
    </message>
    <message>
        <source>Filmkorn</source>
        <translation>Film grain</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Filmkorn</source>
        <translation>Adds film grain.</translation>
    </message>
    <message>
        <source>Verlauf oben</source>
        <translation>Gradient top</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Verlauf Oben</source>
        <translation>Graduated filter from the top edge.</translation>
    </message>
    <message>
        <source>Verlauf unten</source>
        <translation>Gradient bottom</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Verlauf Unten</source>
        <translation>Graduated filter from the bottom edge.</translation>
    </message>
    <message>
        <source>Verlauf links</source>
        <translation>Gradient left</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Verlauf Links</source>
        <translation>Graduated filter from the left edge.</translation>
    </message>
    <message>
        <source>Verlauf rechts</source>
        <translation>Gradient right</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Verlauf Rechts</source>
        <translation>Graduated filter from the right edge.</translation>
    </message>
</context>
<context>
    <name>CRawModuleSpinBoxDescContainer</name>
    <message>
        <source>tooltip Raw Adjust Window Weißabgleich Farbe</source>
        <translation>Red, green and blue component of the white-balance color.</translation>
    </message>
</context>
<context>
    <name>CRawModuleValueContainer</name>
    <message>
        <source>Weißabgleich</source>
        <translation>White balance</translation>
    </message>
    <message>
        <source>Entrauschen / Schärfen</source>
        <translation>Denoise / Sharpen</translation>
    </message>
    <message>
        <source>Farbbalance</source>
        <translation>Color balance</translation>
    </message>
    <message>
        <source>Belichtung</source>
        <translation>Exposure</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>Detail</translation>
    </message>
    <message>
        <source>Farbe</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Palette</source>
        <translation>Palette</translation>
    </message>
    <message>
        <source>Verzeichnung</source>
        <translation>Distortion</translation>
    </message>
    <message>
        <source>FX</source>
        <translation>FX</translation>
    </message>
    <message>
        <source>Allgemein</source>
        <translation>General</translation>
    </message>
</context>
<context>
    <name>HDRBatchExposureWidget</name>
    <message>
        <source>Batch gefundene Bildreihe</source>
        <translation>Series found: the check mark includes it in the batch run; the context menu offers more.</translation>
    </message>
    <message>
        <source>Browser gefundene Bildreihe</source>
        <translation>Series found: double-click its preview to open it.</translation>
    </message>
    <message>
        <source>Als Projekt öffnen</source>
        <translation>Open as project</translation>
    </message>
    <message>
        <source>Bild deaktivieren</source>
        <translation>Deactivate image</translation>
    </message>
    <message>
        <source>Bild entfernen</source>
        <translation>Remove image</translation>
    </message>
    <message>
        <source>Bild in neue Reihe verschieben</source>
        <translation>Move image to a new series</translation>
    </message>
    <message>
        <source>Bild ausschneiden</source>
        <translation>Cut image</translation>
    </message>
    <message>
        <source>Bild einfügen</source>
        <translation>Paste image</translation>
    </message>
</context>
<context>
    <name>HDRBatchWindow</name>
    <message>
        <source>Previews der gefundenen Bilder werden erzeugt...</source>
        <translation>Creating previews of the images found...</translation>
    </message>
    <message>
        <source>Progress Stapelverarbeitung starten</source>
        <translation>Starting batch processing</translation>
    </message>
    <message>
        <source>Wird abgebrochen</source>
        <translation>Stopping</translation>
    </message>
    <message>
        <source>Der Quellordner wird nach Dateien durchsucht.</source>
        <translation>Searching the source folder for files.</translation>
    </message>
    <message>
        <source>Der Quellordner enthält keine Bilddateien.</source>
        <translation>The source folder holds no image files.</translation>
    </message>
    <message>
        <source>Order wird nach Bildmaterial durchsucht...</source>
        <translation>Searching the folder for images...</translation>
    </message>
    <message>
        <source>%1 Bilder in %2 Serien geladen, %3 Dateien übersprungen</source>
        <translation>%1 images loaded in %2 series, %3 files skipped</translation>
    </message>
    <message>
        <source>Bild ist zu hell oder zu dunkel für die automatische Zuordnung</source>
        <translation>Image too bright or too dark for automatic grouping</translation>
    </message>
    <message>
        <source>Belichtungsreihe ist voll</source>
        <translation>The exposure series is full</translation>
    </message>
    <message>
        <source>Ungültiger Ordnername</source>
        <translation>Invalid folder name</translation>
    </message>
    <message>
        <source>Kopie nicht möglich, die Datei bleibt am Ort</source>
        <translation>Copy not possible, the file stays where it is</translation>
    </message>
    <message>
        <source>%1-Bilder Gruppierung</source>
        <translation>Groups of %1 images</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Ausgabedaten</source>
        <translation>Output</translation>
    </message>
    <message>
        <source>Automatische Zuordnung</source>
        <translation>Automatic grouping</translation>
    </message>
    <message>
        <source>Batch Einzelbildbereich</source>
        <translation>The images found, arranged in series</translation>
    </message>
    <message>
        <source>Batch PostProcessing Preset</source>
        <translation>The preset every image is computed with</translation>
    </message>
    <message>
        <source>Batchbutton Beenden</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Bilddaten-Browser</source>
        <translation>Image data browser</translation>
    </message>
    <message>
        <source>Bilder anpassen oder Berechnung starten</source>
        <translation>Adjust the images or start the run</translation>
    </message>
    <message>
        <source>Bilder</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>Bildersuche abgeschlossen</source>
        <translation>Image search finished</translation>
    </message>
    <message>
        <source>Bitte gültigen Quell &amp; Zielordner wählen...</source>
        <translation>Please choose a valid source and target folder...</translation>
    </message>
    <message>
        <source>Bitte gültigen Quellordner wählen...</source>
        <translation>Please choose a valid source folder...</translation>
    </message>
    <message>
        <source>Browser beenden</source>
        <translation>Close the image browser</translation>
    </message>
    <message>
        <source>Checkbox rekursiv</source>
        <translation>Also read the images in subfolders of the source folder</translation>
    </message>
    <message>
        <source>Dateifilter</source>
        <translation>File filter</translation>
    </message>
    <message>
        <source>Dateityp:</source>
        <translation>File type:</translation>
    </message>
    <message>
        <source>DeNoise AutoStärke</source>
        <translation>How strongly the automatic denoise smooths</translation>
    </message>
    <message>
        <source>Einzelbilder</source>
        <translation>Single images</translation>
    </message>
    <message>
        <source>Entrausch-Automatik</source>
        <translation>Automatic denoise</translation>
    </message>
    <message>
        <source>Jpeg 16-Bit (*.jp2)</source>
        <translation>JPEG 16-bit (*.jp2)</translation>
    </message>
    <message>
        <source>Jpeg 8-Bit (*.jpg)</source>
        <translation>JPEG 8-bit (*.jpg)</translation>
    </message>
    <message>
        <source>Open EXR (*.exr)</source>
        <translation>OpenEXR (*.exr)</translation>
    </message>
    <message>
        <source>PNG 16-Bit (*.png)</source>
        <translation>PNG 16-bit (*.png)</translation>
    </message>
    <message>
        <source>PP Voreinstellung Noise:</source>
        <translation>Preset:</translation>
    </message>
    <message>
        <source>Portable Floatmap 32-Bit (*.pfm)</source>
        <translation>Portable float map 32-bit (*.pfm)</translation>
    </message>
    <message>
        <source>Quelldaten</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>Quellordner:</source>
        <translation>Source folder:</translation>
    </message>
    <message>
        <source>Quellpfad auswählen</source>
        <translation>Choose the source folder</translation>
    </message>
    <message>
        <source>Radiance RGBE (*.hdr)</source>
        <translation>Radiance RGBE (*.hdr)</translation>
    </message>
    <message>
        <source>Speicherformat wählen</source>
        <translation>The file format of the computed images</translation>
    </message>
    <message>
        <source>Stapelverarbeitung Abbrechen</source>
        <translation>Close the batch processing without computing</translation>
    </message>
    <message>
        <source>Stapelverarbeitung auf Standardwerte zurücksetzen</source>
        <translation>Reset every setting to its default</translation>
    </message>
    <message>
        <source>Stapelverarbeitung starten</source>
        <translation>Compute every checked series and save it in the target folder</translation>
    </message>
    <message>
        <source>Stapelverarbeitung</source>
        <translation>Batch processing</translation>
    </message>
    <message>
        <source>Starten</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Stärke:</source>
        <translation>Strength:</translation>
    </message>
    <message>
        <source>TIF 8-Bit (*.tif)</source>
        <translation>TIF 8-bit (*.tif)</translation>
    </message>
    <message>
        <source>TIFF 16-Bit (*.tiff)</source>
        <translation>TIFF 16-bit (*.tiff)</translation>
    </message>
    <message>
        <source>TIFF 32-Bit (*.tif32)</source>
        <translation>TIFF 32-bit (*.tif32)</translation>
    </message>
    <message>
        <source>Textfilter:</source>
        <translation>Text filter:</translation>
    </message>
    <message>
        <source>Tooltip Ausgabepfad auswählen</source>
        <translation>Choose the target folder</translation>
    </message>
    <message>
        <source>Tooltip Quellpfad auswählen</source>
        <translation>Choose the source folder</translation>
    </message>
    <message>
        <source>Tooltip Textfilter zurücksetzen</source>
        <translation>Clear the text filter</translation>
    </message>
    <message>
        <source>Unterverzeichnisse einbeziehen</source>
        <translation>Include subfolders</translation>
    </message>
    <message>
        <source>Verarbeitung</source>
        <translation>Processing</translation>
    </message>
    <message>
        <source>Zielformat:</source>
        <translation>Target format:</translation>
    </message>
    <message>
        <source>Zielordner:</source>
        <translation>Target folder:</translation>
    </message>
    <message>
        <source>Zielpfad auswählen</source>
        <translation>Choose the target folder</translation>
    </message>
    <message>
        <source>Zuordnung:</source>
        <translation>Grouping:</translation>
    </message>
    <message>
        <source>Zuordnungsverfahren wählen</source>
        <translation>How the images are grouped into series</translation>
    </message>
    <message>
        <source>ausgewogen</source>
        <translation>balanced</translation>
    </message>
    <message>
        <source>körnig</source>
        <translation>grainy</translation>
    </message>
    <message>
        <source>starte...</source>
        <translation>starting...</translation>
    </message>
    <message>
        <source>tooltip Dateiextension Filter wählen</source>
        <translation>Read only files of this type</translation>
    </message>
    <message>
        <source>tooltip DeNoise Automatik</source>
        <translation>Denoise every image by its own noise</translation>
    </message>
    <message>
        <source>tooltip Textfilter eingeben</source>
        <translation>Only files whose name holds this text</translation>
    </message>
    <message>
        <source>weich</source>
        <translation>soft</translation>
    </message>
    <message>
        <source>alle Bilder</source>
        <translation>all images</translation>
    </message>
    <message>
        <source>Kamera RAW</source>
        <translation>Camera RAW</translation>
    </message>
    <message>
        <source>Jpeg</source>
        <translation>JPEG</translation>
    </message>
    <message>
        <source>Tif</source>
        <translation>TIFF</translation>
    </message>
    <message>
        <source>Png</source>
        <translation>PNG</translation>
    </message>
    <message>
        <source>HDR-Formate</source>
        <translation>HDR formats</translation>
    </message>
    <message>
        <source>HDRBatchWindow Info</source>
        <translation>&lt;b&gt;Batch processing&lt;/b&gt;&lt;br&gt;Choose a source folder; every series of images found there appears in the list. Active series are denoised as chosen and saved into the target folder in the chosen format.</translation>
    </message>
    <message>
        <source>HDRBatchWindow Browser Info</source>
        <translation>&lt;b&gt;Image-data browser&lt;/b&gt;&lt;br&gt;Choose a folder; every series of images found there appears in the list. A double click on a series opens it as a project.</translation>
    </message>
    <message>
        <source>Batch HDR Preset</source>
        <translation>HDR method of the batch</translation>
    </message>
    <message>
        <source>360 Grad Panorama mode</source>
        <translation>360 degree panorama mode</translation>
    </message>
    <message>
        <source>tooltip 360 Grad Panorama mode</source>
        <translation>Treat the images as 360 degree panoramas</translation>
    </message>
    <message>
        <source>automatische Bildoptimierung</source>
        <translation>automatic image optimization</translation>
    </message>
    <message>
        <source>tooltip automatische Bildoptimierung</source>
        <translation>Optimize every result automatically</translation>
    </message>
    <message>
        <source>Dateien auf Festplatte umsortieren</source>
        <translation>Sort the files on disk</translation>
    </message>
    <message>
        <source>tooltip Dateien auf Festplatte umsortieren</source>
        <translation>Copy each series' original files into the target folder under new names instead of computing them</translation>
    </message>
    <message>
        <source>Namensmaske:</source>
        <translation>Name mask:</translation>
    </message>
    <message>
        <source>tooltip Namensmaske LineEdit</source>
        <translation>Pattern of the new file names; each run of # becomes a number (first the series, then the file)</translation>
    </message>
    <message>
        <source>Tooltip RenameMask Reset Button</source>
        <translation>Empty the name mask</translation>
    </message>
    <message>
        <source>Tooltip RenameMask Default Button</source>
        <translation>Set the default name mask</translation>
    </message>
    <message>
        <source>Originaldateien löschen</source>
        <translation>Delete the original files</translation>
    </message>
    <message>
        <source>tooltip Originaldateien löschen</source>
        <translation>Delete each original file once its complete copy is in the target folder</translation>
    </message>
    <message>
        <source>Unterverzeichnis pro Sequenz anlegen</source>
        <translation>Create a subfolder per sequence</translation>
    </message>
    <message>
        <source>tooltip Unterverzeichnis anlegen</source>
        <translation>Copy the files of each series into a subfolder of the target folder of its own</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Batch Dateisortierung wurde aktiviert.</source>
        <translation>File sorting is on: the batch copies the original files instead of computing them.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>HDRBatchProcessThread</name>
    <message>
        <source>abgeschlossen</source>
        <translation>completed</translation>
    </message>
    <message>
        <source>geschätze Restzeit</source>
        <translation>estimated time remaining</translation>
    </message>
    <message>
        <source>Minuten</source>
        <translation>minutes</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>minute</translation>
    </message>
    <message>
        <source>Sekunden</source>
        <translation>seconds</translation>
    </message>
    <message>
        <source>Sekunde</source>
        <translation>second</translation>
    </message>
    <message>
        <source>Speichere</source>
        <translation>Saving</translation>
    </message>
    <message>
        <source>Belichtungsreihe konnte nicht geladen werden.</source>
        <translation>The exposure series could not be loaded.</translation>
    </message>
    <message>
        <source>Zu wenig Arbeitsspeicher</source>
        <translation>Not enough memory</translation>
    </message>
    <message>
        <source>Datei konnte nicht gespeichert werden:</source>
        <translation>File could not be saved:</translation>
    </message>
</context>
<context>
    <name>CSRCompareWindow</name>
    <message>
        <source>SRCompare Window</source>
        <translation>Super-resolution comparison</translation>
    </message>
</context>
<context>
    <name>CSuRe_TopControls</name>
    <message>
        <source>tooltip Super Resolution Compare Window Display Mode0</source>
        <translation>Split: the zoomed picture left, the original right</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Display Mode1</source>
        <translation>Split: the original picture left, the zoomed right</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Display Mode2</source>
        <translation>Side by side: the zoomed picture left, the original right</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Display Mode3</source>
        <translation>Side by side: the original picture left, the zoomed right</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Quality Mode</source>
        <translation>Interpolate the original picture smoothly</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Radar</source>
        <translation>Show or hide the overview (radar)</translation>
    </message>
</context>
<context>
    <name>CSuRe_InfoAera</name>
    <message>
        <source>Gezoomtes Bild</source>
        <translation>Zoomed picture</translation>
    </message>
    <message>
        <source>Originales Bild</source>
        <translation>Original picture</translation>
    </message>
</context>
<context>
    <name>CSuRe_PageControls</name>
    <message>
        <source>Verwerfen</source>
        <translation>Discard</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Discard</source>
        <translation>Discard the zoomed picture</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Save</source>
        <translation>Save the zoomed picture</translation>
    </message>
</context>
<context>
    <name>Benchmark</name>
    <message>
        <source>Benchmark</source>
        <translation>Benchmark</translation>
    </message>
    <message>
        <source>Entrauschen</source>
        <translation>Denoise</translation>
    </message>
    <message>
        <source>Banding entfernen</source>
        <translation>Remove banding</translation>
    </message>
    <message>
        <source>Farbwolkung entfernen</source>
        <translation>Remove color clouds</translation>
    </message>
    <message>
        <source>Hotpixel entfernen</source>
        <translation>Remove hot pixels</translation>
    </message>
    <message>
        <source>Entrauschen &amp; Optimieren</source>
        <translation>Denoise &amp; optimize</translation>
    </message>
    <message>
        <source>Ihr Ergebnis</source>
        <translation>Your result</translation>
    </message>
    <message>
        <source>Marks</source>
        <translation>Marks</translation>
    </message>
</context>
<context>
    <name>CSelectivePainter</name>
    <message>
        <source>Selective Painter Window</source>
        <translation>Selective Painter</translation>
    </message>
</context>
<context>
    <name>CSePa_PaintControls</name>
    <message>
        <source>tooltip Selective Painter Window Paint Mode Add</source>
        <translation>Paint: raises the mask under the brush.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paint Mode Add Clip</source>
        <translation>Paint up to the opacity: raises the mask only where it lies below it.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paint Mode Subtract</source>
        <translation>Erase: lowers the mask under the brush.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paint Mode Subtract Clip</source>
        <translation>Erase down to the opacity: lowers the mask only where it lies above it.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paint Mode Smooth</source>
        <translation>Smooth: softens the mask under the brush.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paint Mode Pick</source>
        <translation>Mask from the image: builds a mask from the area around the click.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paint Mode Fill</source>
        <translation>Fill: flood-fills the mask from the clicked point.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Brush Mode Fill</source>
        <translation>The brush covers its whole area.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Brush Mode Raycast</source>
        <translation>The brush follows edges in the image and stops at them.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Pick Mode Color</source>
        <translation>Mask by similar color.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Pick Mode Luminanz</source>
        <translation>Mask by similar brightness.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Brush Size</source>
        <translation>Size of the brush.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Pick Tolerance</source>
        <translation>How far color or brightness may differ.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Brush Opacity</source>
        <translation>Opacity of the brush.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Brush Edgedetect</source>
        <translation>How strongly the brush stops at edges in the image.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Brush Softness</source>
        <translation>Softness of the brush edge.</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Toleranz</source>
        <translation>Tolerance</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacity</translation>
    </message>
    <message>
        <source>Edgedetect</source>
        <translation>Edge detection</translation>
    </message>
    <message>
        <source>Softness</source>
        <translation>Softness</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
</context>
<context>
    <name>CSePa_MainControls</name>
    <message>
        <source>tooltip Selective Painter Window 1-Zu-1 Zoom</source>
        <translation>Shows the image at its actual size (1:1).</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Zoom</source>
        <translation>Magnification of the image view.</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
</context>
<context>
    <name>CSePa_PageControls</name>
    <message>
        <source>tooltip Selective Painter Window Close</source>
        <translation>Closes the selective painter and keeps the masks.</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>CSePa_MaskDisplayControls</name>
    <message>
        <source>Mask opacity</source>
        <translation>Mask opacity</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Mask Opacity</source>
        <translation>Opacity of the selected mask drawn over the image.</translation>
    </message>
</context>
<context>
    <name>CSePa_MaskControls</name>
    <message>
        <source>tooltip Selective Painter Window Type Select Standard</source>
        <translation>Masks for effects.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Type Select Composite</source>
        <translation>Masks for composite images.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Type Select Texture</source>
        <translation>Masks for textures.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Subtype Selector</source>
        <translation>Chooses the mask and its effect.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Activate Mask</source>
        <translation>Turns the mask on or off.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Mask Intensity</source>
        <translation>Strength of the mask's effect.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Remove Mask</source>
        <translation>Removes the mask and its settings.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Undo</source>
        <translation>Undoes the last brush stroke.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Invert Mask</source>
        <translation>Inverts the mask.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Clear Mask</source>
        <translation>Clears the mask.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Copy Mask</source>
        <translation>Copies the mask.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paste Mask</source>
        <translation>Pastes the copied mask.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Save Mask</source>
        <translation>Saves the mask as an image.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Load Mask</source>
        <translation>Loads a mask from an image.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Selector</source>
        <translation>Chooses the composite image.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Tiling</source>
        <translation>Tiles the composite image.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Auto Aspect</source>
        <translation>Keeps the composite image's aspect ratio.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Aspect</source>
        <translation>Aspect ratio of the composite image.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Zoom</source>
        <translation>Magnification of the composite image.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Scroll Horizontal</source>
        <translation>Moves the composite image horizontally.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Scroll Vertical</source>
        <translation>Moves the composite image vertically.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Luminance</source>
        <translation>Brightness of the composite image.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Selector</source>
        <translation>Chooses the texture.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Scale</source>
        <translation>Scale of the texture.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Specularity</source>
        <translation>Specularity of the texture.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Luminance</source>
        <translation>Brightness of the texture.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Image Structure</source>
        <translation>How strongly the image's structure shows through.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Distortion Horizontal</source>
        <translation>Horizontal distortion of the texture.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Distortion Vertical</source>
        <translation>Vertical distortion of the texture.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Color source</source>
        <translation>Blends the color between image and texture.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Defaults</source>
        <translation>Resets the mask's settings.</translation>
    </message>
    <message>
        <source>Mask control</source>
        <translation>Mask control</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensity</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Aspect</source>
        <translation>Aspect</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Scroll horizontal</source>
        <translation>Scroll horizontal</translation>
    </message>
    <message>
        <source>Scroll vertical</source>
        <translation>Scroll vertical</translation>
    </message>
    <message>
        <source>Luminance</source>
        <translation>Luminance</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Scale</translation>
    </message>
    <message>
        <source>Specularity</source>
        <translation>Specularity</translation>
    </message>
    <message>
        <source>Image structure</source>
        <translation>Image structure</translation>
    </message>
    <message>
        <source>Distortion horizontal</source>
        <translation>Distortion horizontal</translation>
    </message>
    <message>
        <source>Distortion vertical</source>
        <translation>Distortion vertical</translation>
    </message>
    <message>
        <source>Color source</source>
        <translation>Color source</translation>
    </message>
    <message>
        <source>mask_standard_originalblend</source>
        <translation>Blend in original</translation>
    </message>
    <message>
        <source>mask_standard_expose_pos</source>
        <translation>Brighten</translation>
    </message>
    <message>
        <source>mask_standard_expose_neg</source>
        <translation>Darken</translation>
    </message>
    <message>
        <source>mask_standard_colorize_pos</source>
        <translation>Increase saturation</translation>
    </message>
    <message>
        <source>mask_standard_colorize_neg</source>
        <translation>Decrease saturation</translation>
    </message>
    <message>
        <source>mask_standard_hueshift</source>
        <translation>Shift hue</translation>
    </message>
    <message>
        <source>mask_standard_sharpen</source>
        <translation>Sharpen</translation>
    </message>
    <message>
        <source>mask_standard_blur</source>
        <translation>Blur</translation>
    </message>
    <message>
        <source>mask_standard_details_pos</source>
        <translation>Enhance details</translation>
    </message>
    <message>
        <source>mask_standard_details_neg</source>
        <translation>Soften details</translation>
    </message>
    <message>
        <source>mask_standard_contrast_pos</source>
        <translation>Increase contrast</translation>
    </message>
    <message>
        <source>mask_standard_contrast_neg</source>
        <translation>Decrease contrast</translation>
    </message>
    <message>
        <source>mask_composite_%1</source>
        <translation>Composite %1</translation>
    </message>
    <message>
        <source>mask_texture_%1</source>
        <translation>Texture %1</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Maske Löschen</source>
        <translation>Delete mask</translation>
    </message>
    <message>
        <source>Soll die Maske inklusive aller Einstellungen gelöscht werden?</source>
        <translation>Delete the mask with all its settings?</translation>
    </message>
</context>
</TS>
