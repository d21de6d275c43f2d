<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="de_DE">
<context>
    <name>CCompareDockWidget</name>
    <message>
        <source>Compare Window</source>
        <translation>Vergleichsfenster</translation>
    </message>
    <message>
        <source>tooltip Compare Window Vertikal</source>
        <translation>Senkrechte Trennlinie: links das Bild vor, rechts nach der Bearbeitung.</translation>
    </message>
    <message>
        <source>tooltip Compare Window Horizontal</source>
        <translation>Waagerechte Trennlinie: oben das Bild vor, unten nach der Bearbeitung.</translation>
    </message>
    <message>
        <source>tooltip Compare Window Diagonal1</source>
        <translation>Diagonale Trennlinie von rechts oben nach links unten.</translation>
    </message>
    <message>
        <source>tooltip Compare Window Diagonal2</source>
        <translation>Diagonale Trennlinie von links oben nach rechts unten.</translation>
    </message>
    <message>
        <source>tooltip Compare Window Buffer Flip</source>
        <translation>Vertauscht die Seiten der beiden Bilder.</translation>
    </message>
    <message>
        <source>tooltip Compare Window Luminance Toggle</source>
        <translation>Schaltet die Helligkeitsansicht ein oder aus: markierte Helligkeiten werden schraffiert.</translation>
    </message>
    <message>
        <source>tooltip Compare Window Luminance Mode</source>
        <translation>Wechselt, welche Helligkeiten markiert werden: zwei Bänder um die Schwellen, der Bereich zwischen ihnen oder alles außerhalb.</translation>
    </message>
    <message>
        <source>tooltip Compare Window Luminance Thresholds</source>
        <translation>Untere und obere Helligkeitsschwelle. Ein Doppelklick auf einen Regler setzt ihn zurück.</translation>
    </message>
</context>
<context>
    <name>CExposureSeries</name>
    <message>
        <source>Belichtungsreihenbild wird dekomprimiert</source>
        <translation>Belichtungsreihenbild wird dekomprimiert</translation>
    </message>
    <message>
        <source>Belichtungsreihenbild wird komprimiert</source>
        <translation>Belichtungsreihenbild wird komprimiert</translation>
    </message>
    <message>
        <source>Berechne HDR-Bild</source>
        <translation>Berechne HDR-Bild</translation>
    </message>
    <message>
        <source>Bild wird vorbereitet</source>
        <translation>Bild wird vorbereitet</translation>
    </message>
    <message>
        <source>Bitte Geduld</source>
        <translation>Bitte Geduld</translation>
    </message>
    <message>
        <source>Dateifehler:</source>
        <translation>Dateifehler:</translation>
    </message>
    <message>
        <source>Die geladene Bilddatei hat eine zu geringe Auflösung.</source>
        <translation>Die geladene Bilddatei hat eine zu geringe Auflösung.</translation>
    </message>
    <message>
        <source>Die geladene Bilddatei hat nicht die passene Auflösung.</source>
        <translation>Die geladene Bilddatei hat nicht die passene Auflösung.</translation>
    </message>
    <message>
        <source>Die maximale Anzahl ladbarer Bilddateien ist erreicht.</source>
        <translation>Die maximale Anzahl ladbarer Bilddateien ist erreicht.</translation>
    </message>
    <message>
        <source>Eine Datei konnte nicht geschrieben werden</source>
        <translation>Eine Datei konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Ermittle Geisterbilder</source>
        <translation>Ermittle Geisterbilder</translation>
    </message>
    <message>
        <source>Erzeuge Gewichtungsmaps</source>
        <translation>Erzeuge Gewichtungsmaps</translation>
    </message>
    <message>
        <source>Erzeuge Previewbilder</source>
        <translation>Erzeuge Previewbilder</translation>
    </message>
    <message>
        <source>Erzeuge synthetische Bilder</source>
        <translation>Erzeuge synthetische Bilder</translation>
    </message>
    <message>
        <source>Es konnten nicht alle Bilder geladen werden.</source>
        <translation>Es konnten nicht alle Bilder geladen werden.</translation>
    </message>
    <message>
        <source>Glätte Geisterbildbereiche</source>
        <translation>Glätte Geisterbildbereiche</translation>
    </message>
    <message>
        <source>HDR-Berechnung abgeschlossen</source>
        <translation>HDR-Berechnung abgeschlossen</translation>
    </message>
    <message>
        <source>Lade Projektdatei.</source>
        <translation>Lade Projektdatei.</translation>
    </message>
    <message>
        <source>Projekt could not be loaded</source>
        <translation>Projekt konnte nicht geladen werden</translation>
    </message>
    <message>
        <source>Projekt geladen</source>
        <translation>Projekt geladen</translation>
    </message>
    <message>
        <source>Projekt gespeichert</source>
        <translation>Projekt gespeichert</translation>
    </message>
    <message>
        <source>Speichere Projektdatei.</source>
        <translation>Speichere Projektdatei.</translation>
    </message>
    <message>
        <source>Berechne Belichtungsreihen Optimierung</source>
        <translation>Berechne Belichtungsreihen Optimierung</translation>
    </message>
    <message>
        <source>Belichtungen werden ermittelt</source>
        <translation>Belichtungen werden ermittelt</translation>
    </message>
    <message>
        <source>Belichtungsreihen Optimierung abgeschlossen</source>
        <translation>Belichtungsreihen Optimierung abgeschlossen</translation>
    </message>
    <message>
        <source>Berechne Bildausrichtung</source>
        <translation>Berechne Bildausrichtung</translation>
    </message>
    <message>
        <source>Masterbild wird temporär umbelichtet</source>
        <translation>Masterbild wird temporär umbelichtet</translation>
    </message>
    <message>
        <source>wird temporär umbelichtet</source>
        <translation>wird temporär umbelichtet</translation>
    </message>
    <message>
        <source>Berechne Rotate-Bildausrichtung</source>
        <translation>Berechne Rotate-Bildausrichtung</translation>
    </message>
    <message>
        <source>Berechne Verschiebungs-Bildausrichtung</source>
        <translation>Berechne Verschiebungs-Bildausrichtung</translation>
    </message>
    <message>
        <source>Berechne Zoom-Bildausrichtung</source>
        <translation>Berechne Zoom-Bildausrichtung</translation>
    </message>
    <message>
        <source>Berechne Detail-Bildausrichtung</source>
        <translation>Berechne Detail-Bildausrichtung</translation>
    </message>
    <message>
        <source>Berechne Mikrodetail-Bildausrichtung</source>
        <translation>Berechne Mikrodetail-Bildausrichtung</translation>
    </message>
    <message>
        <source>wurde erfolgreich ausgerichtet</source>
        <translation>wurde erfolgreich ausgerichtet</translation>
    </message>
    <message>
        <source>nicht genug freier Speicher verfügbar</source>
        <translation>nicht genug freier Speicher verfügbar</translation>
    </message>
    <message>
        <source>enthält einen Leerzeiger</source>
        <translation>enthält einen Leerzeiger</translation>
    </message>
    <message>
        <source>enthält zu wenig Information</source>
        <translation>enthält zu wenig Information</translation>
    </message>
    <message>
        <source>benötigt keine Ausrichtung</source>
        <translation>benötigt keine Ausrichtung</translation>
    </message>
    <message>
        <source>erreichte keine Verbesserung</source>
        <translation>erreichte keine Verbesserung</translation>
    </message>
    <message>
        <source>Unnötige Bereiche werden entfernt</source>
        <translation>Unnötige Bereiche werden entfernt</translation>
    </message>
    <message>
        <source>Masterbild wird wieder hergestellt</source>
        <translation>Masterbild wird wieder hergestellt</translation>
    </message>
    <message>
        <source>Erstelle Preview Belichtungsreihe</source>
        <translation>Erstelle Preview Belichtungsreihe</translation>
    </message>
    <message>
        <source>Erzeuge Luminanz-Karte</source>
        <translation>Erzeuge Luminanz-Karte</translation>
    </message>
    <message>
        <source>Bildsequenz stapeln</source>
        <translation>Bildsequenz stapeln</translation>
    </message>
    <message>
        <source>Welche Art von Bildern wollen Sie stapeln?</source>
        <translation>Welche Art von Bildern wollen Sie stapeln?</translation>
    </message>
    <message>
        <source>Darkframes</source>
        <translation>Darkframes</translation>
    </message>
    <message>
        <source>Flatframes</source>
        <translation>Flatframes</translation>
    </message>
    <message>
        <source>Lightframes</source>
        <translation>Lightframes</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>CImageLoader</name>
    <message>
        <source>Lade Bild</source>
        <translation>Lade Bild</translation>
    </message>
    <message>
        <source>Ladevorgang</source>
        <translation>Ladevorgang</translation>
    </message>
    <message>
        <source>Prüfe Datei</source>
        <translation>Prüfe Datei</translation>
    </message>
</context>
<context>
    <name>CLoadThread</name>
    <message>
        <source>Datei ist kein Bild</source>
        <translation>Datei ist kein Bild</translation>
    </message>
    <message>
        <source>Bildgröße wird nicht unterstützt</source>
        <translation>Bildgröße wird nicht unterstützt</translation>
    </message>
    <message>
        <source>Bilddaten sind beschädigt oder unvollständig</source>
        <translation>Bilddaten sind beschädigt oder unvollständig</translation>
    </message>
    <message>
        <source>Datei ist leer</source>
        <translation>Datei ist leer</translation>
    </message>
    <message>
        <source>Bild ist zu groß für den Arbeitsspeicher: %1 × %2 Pixel brauchen %3 MB, die Grenze liegt bei %4 MB</source>
        <translation>Bild ist zu groß für den Arbeitsspeicher: %1 × %2 Pixel brauchen %3 MB, die Grenze liegt bei %4 MB</translation>
    </message>
    <message>
        <source>Zu viele Metadaten in der Datei (mehr als %1 MB)</source>
        <translation>Zu viele Metadaten in der Datei (mehr als %1 MB)</translation>
    </message>
    <message>
        <source>Bilddaten sind unvollständig, der fehlende Teil bleibt grau</source>
        <translation>Bilddaten sind unvollständig, der fehlende Teil bleibt grau</translation>
    </message>
</context>
<context>
    <name>CSequencePlayer</name>
    <message>
        <source>Sequence Player</source>
        <translation>Bildsequenz Player</translation>
    </message>
    <message>
        <source>Gewichtung</source>
        <translation>Gewichtung</translation>
    </message>
    <message>
        <source>Geschwindigkeit</source>
        <translation>Geschwindigkeit</translation>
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
        <translation>Schließen</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Enable Image Blend</source>
        <translation>Weiche Überblendung zwischen den Bildern ein- oder ausschalten</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Weight Blend</source>
        <translation>Wie stark die Gewichtungskarten der Bilder die Überblendung formen</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Mode PingPong</source>
        <translation>Hin und her abspielen</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Mode Forward</source>
        <translation>Vorwärts abspielen</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Mode Backward</source>
        <translation>Rückwärts abspielen</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Play Pause</source>
        <translation>Wiedergabe starten oder anhalten</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Speed</source>
        <translation>Abspielgeschwindigkeit</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Defaults</source>
        <translation>Standardwerte wiederherstellen</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Close</source>
        <translation>Fenster schließen</translation>
    </message>
</context>
<context>
    <name>HDRAboutWindow</name>
    <message>
        <source>Über Noctaro...</source>
        <translation>Über Noctaro...</translation>
    </message>
    <message>
        <source>Über Noctaro</source>
        <translation>Über Noctaro</translation>
    </message>
    <message>
        <source>About Groupbox Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>About Groupbox Credits</source>
        <translation>Danksagung</translation>
    </message>
    <message>
        <source>About Groupbox License</source>
        <translation>Lizenzen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About verlassen</source>
        <translation>Schließt das Fenster „Über Noctaro“.</translation>
    </message>
    <message>
        <source>About Text</source>
        <translation>&lt;/H4&gt;&lt;p&gt;Copyright © Noctaro. Alle Rechte vorbehalten.&lt;/p&gt;&lt;p&gt;Impressum, Hilfe und Neuigkeiten: &lt;a href="CODE_HOMEPAGEURL"&gt;CODE_HOMEPAGEURL&lt;/a&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>About credits Liste</source>
        <translation>&lt;p&gt;Dank an alle, die Noctaro mit Fotos, Tests und Hinweisen unterstützt haben, und an die Entwickler der freien Bibliotheken, auf denen das Programm aufbaut.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>About License Liste</source>
        <translation>&lt;p&gt;&lt;b&gt;Qt&lt;/b&gt; – The Qt Company, GNU LGPL v3&lt;br&gt;&lt;b&gt;FreeImage&lt;/b&gt; – FreeImage Public License 1.0&lt;br&gt;&lt;b&gt;Exiv2&lt;/b&gt; – GNU GPL v2 oder neuer&lt;br&gt;&lt;b&gt;zlib&lt;/b&gt; – zlib-Lizenz&lt;br&gt;&lt;b&gt;Silk-Symbole&lt;/b&gt; – Mark James, Creative Commons Namensnennung 3.0 (CC-BY 3.0)&lt;br&gt;&lt;b&gt;LibRaw&lt;/b&gt; – GNU LGPL v2.1 oder CDDL 1.0&lt;br&gt;&lt;b&gt;libtiff&lt;/b&gt; – libtiff-Lizenz (BSD-artig)&lt;br&gt;&lt;b&gt;libjpeg&lt;/b&gt; – Independent JPEG Group, IJG-Lizenz&lt;br&gt;&lt;b&gt;libpng&lt;/b&gt; – libpng-Lizenz&lt;br&gt;&lt;b&gt;LittleCMS&lt;/b&gt; – Marti Maria, MIT-Lizenz&lt;br&gt;&lt;b&gt;DejaVu Sans&lt;/b&gt; – eingebettete Schrift, Bitstream-Vera-Lizenz mit gemeinfreien DejaVu-Änderungen&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>HDRApplication</name>
    <message>
        <source>Betriebssystem</source>
        <translation>Betriebssystem</translation>
    </message>
    <message>
        <source>Client Version</source>
        <translation>Client Version</translation>
    </message>
    <message>
        <source>Ein schwerwiegender Fehler ist aufgetreten</source>
        <translation>Ein schwerwiegender Fehler ist aufgetreten</translation>
    </message>
    <message>
        <source>Ein schwerwiegender Speicherfehler ist aufgetreten</source>
        <translation>Ein schwerwiegender Speicherfehler ist aufgetreten</translation>
    </message>
    <message>
        <source>Eine Projektdatei wurde gespeichert - dieses Projekt wird mit dem nächsten regulären Programmstart automatisch geladen.</source>
        <translation>Eine Projektdatei wurde gespeichert - dieses Projekt wird mit dem nächsten regulären Programmstart automatisch geladen.</translation>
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
        <translation>Beenden</translation>
    </message>
    <message>
        <source>tooltip BenchnarkWindow verlassen</source>
        <translation>Beendet den Benchmark und schließt das Fenster.</translation>
    </message>
    <message>
        <source>%1 logical cores</source>
        <translation>%1 logische Kerne</translation>
    </message>
</context>
<context>
    <name>HDRExposureDockWidget</name>
    <message>
        <source>Belichtungsreihe</source>
        <translation>Belichtungsreihe</translation>
    </message>
    <message>
        <source>HDR WeightPresets</source>
        <translation>HDR-Gewichtungsvorgaben</translation>
    </message>
    <message>
        <source>tooltip HDRWeightPreset Groupbox</source>
        <translation>Legt die globalen Gewichte aller Bilder der Belichtungsreihe nach einer Vorgabe fest.</translation>
    </message>
    <message>
        <source>HDR WeightPreset custom</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <source>HDR WeightPreset equal</source>
        <translation>Gleich</translation>
    </message>
    <message>
        <source>HDR WeightPreset Luminance</source>
        <translation>Nach Helligkeit</translation>
    </message>
    <message>
        <source>HDR WeightPreset Congruence</source>
        <translation>Nach Übereinstimmung</translation>
    </message>
    <message>
        <source>HDR WeightPreset LuminanceCongruence</source>
        <translation>Nach Helligkeit und Übereinstimmung</translation>
    </message>
    <message>
        <source>tooltip Belichtungsreihenbild an/aus</source>
        <translation>Mit Haken geht das Bild in die Verrechnung ein.</translation>
    </message>
    <message>
        <source>info Belichtungsreihe</source>
        <translation>&lt;b&gt;Belichtungsreihe&lt;/b&gt;&lt;br&gt;Die Bilder des Dokuments mit Vorschau, Gewichtungsbild, globalem Gewicht und Belichtungswert. Ein Klick auf ein Vorschaubild zeigt es in der Bildanzeige, ein zweiter Klick wieder das Ergebnis.</translation>
    </message>
    <message numerus="yes">
        <source>Belichtungsreihe mit %n Bild(ern)</source>
        <translation>
            <numerusform>Belichtungsreihe mit %n Bild</numerusform>
            <numerusform>Belichtungsreihe mit %n Bildern</numerusform>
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
        <translation>Belichtungswert</translation>
    </message>
    <message>
        <source>Bild entfernen</source>
        <translation>Bild entfernen</translation>
    </message>
    <message>
        <source>Globales Gewicht</source>
        <translation>Globales Gewicht</translation>
    </message>
    <message>
        <source>Master</source>
        <translation>Master</translation>
    </message>
    <message>
        <source>Synthetisch</source>
        <translation>Synthetisch</translation>
    </message>
    <message>
        <source>dunkel</source>
        <translation>dunkel</translation>
    </message>
    <message>
        <source>hell</source>
        <translation>hell</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation>schwach</translation>
    </message>
    <message>
        <source>stark</source>
        <translation>stark</translation>
    </message>
    <message>
        <source>tooltip Belichtungsreihenbild</source>
        <translation>Ein Bild der Belichtungsreihe: Klick zeigt es an</translation>
    </message>
    <message>
        <source>tooltip EV slider</source>
        <translation>Belichtungswert des synthetischen Bildes</translation>
    </message>
    <message>
        <source>tooltip Gewichtungsbild</source>
        <translation>Gewichtung des Bildes in der Belichtungsreihe</translation>
    </message>
    <message>
        <source>tooltip Global weight slider</source>
        <translation>Gewicht des Bildes im Ergebnis</translation>
    </message>
    <message>
        <source>tooltip Synthetisch checkbox</source>
        <translation>Synthetisches Bild aus diesem Bild erzeugen</translation>
    </message>
</context>
<context>
    <name>HDRHistogramDockWidget</name>
    <message>
        <source>Luminanz</source>
        <translation>Luminanz</translation>
    </message>
    <message>
        <source>kumulativ</source>
        <translation>kumulativ</translation>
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
        <translation>Zeigt die Helligkeitskurve des Bildes.</translation>
    </message>
    <message>
        <source>tooltip Histogramm Rotanteil</source>
        <translation>Zeigt die Kurve des Rotanteils.</translation>
    </message>
    <message>
        <source>tooltip Histogramm Grünanteil</source>
        <translation>Zeigt die Kurve des Grünanteils.</translation>
    </message>
    <message>
        <source>tooltip Histogramm Blauanteil</source>
        <translation>Zeigt die Kurve des Blauanteils.</translation>
    </message>
    <message>
        <source>tooltip Histogramm kumulativ</source>
        <translation>Zeigt die Kurven aufsummiert (kumulativ).</translation>
    </message>
</context>
<context>
    <name>HDRImagePreview</name>
    <message>
        <source>90 Grad nach links drehen COLOR SILVER</source>
        <translation>90 Grad nach links drehen</translation>
    </message>
    <message>
        <source>90 Grad nach rechts drehen COLOR SILVER</source>
        <translation>90 Grad nach rechts drehen</translation>
    </message>
    <message>
        <source>Abkürzung Megapixel</source>
        <translation>MP</translation>
    </message>
    <message>
        <source>Echtzeitberechnung an/aus</source>
        <translation>Echtzeitberechnung an/aus</translation>
    </message>
    <message>
        <source>Originalgröße</source>
        <translation>Originalgröße</translation>
    </message>
    <message>
        <source>Pixel</source>
        <translation>Pixel</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Vorschaumodus an/aus</source>
        <translation>Vorschaumodus an/aus</translation>
    </message>
    <message>
        <source>Zoomfaktor</source>
        <translation>Zoomfaktor</translation>
    </message>
    <message>
        <source>Zusatzfunktionen ein-/ausblenden</source>
        <translation>Zusatzfunktionen ein-/ausblenden</translation>
    </message>
    <message>
        <source>größer</source>
        <translation>größer</translation>
    </message>
    <message>
        <source>horizontal spiegeln COLOR SILVER</source>
        <translation>horizontal spiegeln</translation>
    </message>
    <message>
        <source>kleiner</source>
        <translation>kleiner</translation>
    </message>
    <message>
        <source>neu berechnen</source>
        <translation>neu berechnen</translation>
    </message>
    <message>
        <source>passende Größe</source>
        <translation>passende Größe</translation>
    </message>
    <message>
        <source>vertikal spiegeln COLOR SILVER</source>
        <translation>vertikal spiegeln</translation>
    </message>
</context>
<context>
    <name>HDRInfoDialog</name>
    <message>
        <source>Informationen</source>
        <translation>Informationen</translation>
    </message>
</context>
<context>
    <name>HDRMainWindow</name>
    <message>
        <source>Das Bild konnte nicht kodiert werden.</source>
        <translation>Das Bild konnte nicht kodiert werden.</translation>
    </message>
    <message>
        <source>64-Bit</source>
        <translation>64-Bit</translation>
    </message>
    <message>
        <source>Addon Informationen</source>
        <translation>Addon Informationen</translation>
    </message>
    <message>
        <source>Addon entfernen</source>
        <translation>Addon entfernen</translation>
    </message>
    <message>
        <source>Addon importieren</source>
        <translation>Addon importieren</translation>
    </message>
    <message>
        <source>Addons</source>
        <translation>Addons</translation>
    </message>
    <message>
        <source>Alle Dateien</source>
        <translation>Alle Dateien</translation>
    </message>
    <message>
        <source>Ansicht</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Automatisch gespeichertes Projekt</source>
        <translation>Automatisch gespeichertes Projekt</translation>
    </message>
    <message>
        <source>Bearbeiten</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Beispiel laden</source>
        <translation>Beispiel laden</translation>
    </message>
    <message>
        <source>Belichtungsreihe</source>
        <translation>Belichtungsreihe</translation>
    </message>
    <message>
        <source>Benchmark</source>
        <translation>Benchmark</translation>
    </message>
    <message>
        <source>Berechne Post Processing</source>
        <translation>Berechne Post Processing</translation>
    </message>
    <message>
        <source>Bilddaten werden zugeschnitten</source>
        <translation>Bilddaten werden zugeschnitten</translation>
    </message>
    <message>
        <source>Bilddaten-Browser...</source>
        <translation>Bilddaten-Browser...</translation>
    </message>
    <message>
        <source>Bildfunktionen</source>
        <translation>Bildfunktionen</translation>
    </message>
    <message>
        <source>Bildsequenz Player</source>
        <translation>Bildsequenz Player</translation>
    </message>
    <message>
        <source>Compare Window</source>
        <translation>Vergleichsfenster</translation>
    </message>
    <message>
        <source>Datei</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Dateifehler:</source>
        <translation>Dateifehler:</translation>
    </message>
    <message>
        <source>Einstellungen...</source>
        <translation>Einstellungen...</translation>
    </message>
    <message>
        <source>Ergebnisbild drucken...</source>
        <translation>Ergebnisbild drucken...</translation>
    </message>
    <message>
        <source>Ergebnisbild extern öffnen</source>
        <translation>Ergebnisbild extern öffnen</translation>
    </message>
    <message>
        <source>Ergebnisbild speichern</source>
        <translation>Ergebnisbild speichern</translation>
    </message>
    <message>
        <source>Ergebnisbild speichern...</source>
        <translation>Ergebnisbild speichern...</translation>
    </message>
    <message>
        <source>Es wurde ein automatisch gespeichertes Projekt gefunden. Wollen Sie dieses einladen?</source>
        <translation>Es wurde ein automatisch gespeichertes Projekt gefunden. Wollen Sie dieses einladen?</translation>
    </message>
    <message>
        <source>Exif</source>
        <translation>Exif</translation>
    </message>
    <message>
        <source>Exif-Informationen</source>
        <translation>Exif-Informationen</translation>
    </message>
    <message>
        <source>Expertenmodus</source>
        <translation>Expertenmodus</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Extras</translation>
    </message>
    <message>
        <source>Fenster zurücksetzen</source>
        <translation>Fenster zurücksetzen</translation>
    </message>
    <message>
        <source>Fontsize 1</source>
        <translation>Schriftgröße 1</translation>
    </message>
    <message>
        <source>Fontsize 2</source>
        <translation>Schriftgröße 2</translation>
    </message>
    <message>
        <source>Fontsize 3</source>
        <translation>Schriftgröße 3</translation>
    </message>
    <message>
        <source>Gewählter Ausschnitt unterschreitet die Mindestgröße. Ausschnitt wird anpasst</source>
        <translation>Gewählter Ausschnitt unterschreitet die Mindestgröße. Ausschnitt wird anpasst</translation>
    </message>
    <message>
        <source>HDR Algorithmen</source>
        <translation>HDR Algorithmen</translation>
    </message>
    <message>
        <source>HDR-Histogramm</source>
        <translation>HDR-Histogramm</translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Histogramm</source>
        <translation>Histogramm</translation>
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
        <translation>Informationen</translation>
    </message>
    <message>
        <source>Informationsfenster</source>
        <translation>Informationsfenster</translation>
    </message>
    <message>
        <source>Interface ein/ausblenden</source>
        <translation>Interface ein/ausblenden</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Metadaten konnten nicht übernommen werden:</source>
        <translation>Metadaten konnten nicht übernommen werden:</translation>
    </message>
    <message>
        <source>MyImage</source>
        <translation>MeinBild</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Nicht genug Arbeitsspeicher zum Speichern verfügbar.</source>
        <translation>Nicht genug Arbeitsspeicher zum Speichern verfügbar.</translation>
    </message>
    <message>
        <source>Noctaro Homepage</source>
        <translation>Noctaro Homepage</translation>
    </message>
    <message>
        <source>Noctaro Projektdatei</source>
        <translation>Noctaro Projektdatei</translation>
    </message>
    <message>
        <source>Noctaro Start</source>
        <translation>&lt;h2&gt;Willkommen bei Noctaro&lt;/h2&gt;&lt;p&gt;Laden Sie ein Foto mit „noctaro Einzelbild laden...“ im Menü „Datei“ oder ziehen Sie es in dieses Fenster.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Noctaro updatePage</source>
        <translation>Noctaro Aktualisierungen</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Panorama Viewer</source>
        <translation>Panorama-Betrachter</translation>
    </message>
    <message>
        <source>Preview-Modus! Neu berechnen für SendTo?</source>
        <translation>Preview-Modus! Neu berechnen für SendTo?</translation>
    </message>
    <message>
        <source>Preview-Modus! Neu berechnen?</source>
        <translation>Preview-Modus! Neu berechnen?</translation>
    </message>
    <message>
        <source>Projekt speichern</source>
        <translation>Projekt speichern</translation>
    </message>
    <message>
        <source>Projekt speichern unter...</source>
        <translation>Projekt speichern unter...</translation>
    </message>
    <message>
        <source>Projekt öffnen...</source>
        <translation>Projekt öffnen...</translation>
    </message>
    <message>
        <source>Projekte...</source>
        <translation>Projekte...</translation>
    </message>
    <message>
        <source>RAW-Entwicklung noctaro...</source>
        <translation>RAW-Entwicklung noctaro...</translation>
    </message>
    <message>
        <source>Rahmenfarbe: Ambient</source>
        <translation>Rahmenfarbe: Ambient</translation>
    </message>
    <message>
        <source>Rahmenfarbe: Graukarte</source>
        <translation>Rahmenfarbe: Graukarte</translation>
    </message>
    <message>
        <source>Rawformat Window...</source>
        <translation>RAW-Formate...</translation>
    </message>
    <message>
        <source>Shortcut Window...</source>
        <translation>Tastaturkürzel...</translation>
    </message>
    <message>
        <source>Speichern erfolgreich</source>
        <translation>Speichern erfolgreich</translation>
    </message>
    <message>
        <source>Speichern wird vorbereitet.</source>
        <translation>Speichern wird vorbereitet.</translation>
    </message>
    <message>
        <source>Startseite</source>
        <translation>Startseite</translation>
    </message>
    <message>
        <source>Statistik</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>StyleSheet 1</source>
        <translation>Farbschema 1</translation>
    </message>
    <message>
        <source>StyleSheet 2</source>
        <translation>Farbschema 2</translation>
    </message>
    <message>
        <source>StyleSheet 3</source>
        <translation>Farbschema 3</translation>
    </message>
    <message>
        <source>StyleSheet 4</source>
        <translation>Farbschema 4</translation>
    </message>
    <message>
        <source>StyleSheet 5</source>
        <translation>Farbschema 5</translation>
    </message>
    <message>
        <source>StyleSheet 6</source>
        <translation>Farbschema 6</translation>
    </message>
    <message>
        <source>StyleSheet 7</source>
        <translation>Farbschema 7</translation>
    </message>
    <message>
        <source>StyleSheet free</source>
        <translation>Eigenes Farbschema...</translation>
    </message>
    <message>
        <source>Styles...</source>
        <translation>Farbschemata...</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>Zeitleiste</translation>
    </message>
    <message>
        <source>Timeline Window</source>
        <translation>Zeitleiste</translation>
    </message>
    <message>
        <source>Tonemapping/Post-Processing</source>
        <translation>Tonemapping/Post-Processing</translation>
    </message>
    <message>
        <source>Unbekanntes Dateiformat:</source>
        <translation>Unbekanntes Dateiformat:</translation>
    </message>
    <message>
        <source>Undopunkt holen</source>
        <translation>Undopunkt holen</translation>
    </message>
    <message>
        <source>Undopunkt setzen</source>
        <translation>Undopunkt setzen</translation>
    </message>
    <message>
        <source>Voreinstellungen</source>
        <translation>Voreinstellungen</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Werkzeugleiste</source>
        <translation>Werkzeugleiste</translation>
    </message>
    <message>
        <source>Wählen Sie eine Anwendung der 'Lumetra'-Produktfamilie für die Übertragung.</source>
        <translation>Wählen Sie eine Anwendung der 'Lumetra'-Produktfamilie für die Übertragung.</translation>
    </message>
    <message>
        <source>konnte nicht erstellt werden</source>
        <translation>konnte nicht erstellt werden</translation>
    </message>
    <message>
        <source>noctaro Einzelbild laden...</source>
        <translation>noctaro Einzelbild laden...</translation>
    </message>
    <message>
        <source>Über Noctaro...</source>
        <translation>Über Noctaro...</translation>
    </message>
    <message>
        <source>Überträgt das aktuelle Bild an die ausgewählte Anwendung der 'Lumetra'-Produktfamilie.</source>
        <translation>Überträgt das aktuelle Bild an die ausgewählte Anwendung der 'Lumetra'-Produktfamilie.</translation>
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
        <translation>https://www.velmora.invalid/noctaro/de/</translation>
    </message>
    <message>
        <source>CODE_UPDATEPAGE_ADDRESS</source>
        <translation>https://www.velmora.invalid/noctaro/update/de/</translation>
    </message>
    <message>
        <source>Neuigkeiten</source>
        <translation>Neuigkeiten</translation>
    </message>
    <message>
        <source>Erstellt mit</source>
        <translation>Erstellt mit</translation>
    </message>
    <message>
        <source>Update-Information</source>
        <translation>Update-Information</translation>
    </message>
    <message>
        <source>Eine neue Version ist verfügbar</source>
        <translation>Eine neue Version ist verfügbar</translation>
    </message>
    <message>
        <source>Zum Download bitte den Link anklicken</source>
        <translation>Zum Download bitte den Link anklicken</translation>
    </message>
    <message>
        <source>wird als 8-Bit .tif gespeichert.</source>
        <translation>wird als 8-Bit .tif gespeichert.</translation>
    </message>
    <message>
        <source>wird als 8-Bit .png gespeichert.</source>
        <translation>wird als 8-Bit .png gespeichert.</translation>
    </message>
    <message>
        <source>wird als 8-Bit .jpg gespeichert.</source>
        <translation>wird als 8-Bit .jpg gespeichert.</translation>
    </message>
    <message>
        <source>wird als 16-Bit .tiff gespeichert.</source>
        <translation>wird als 16-Bit .tiff gespeichert.</translation>
    </message>
    <message>
        <source>wird als 16-Bit .png gespeichert.</source>
        <translation>wird als 16-Bit .png gespeichert.</translation>
    </message>
    <message>
        <source>wird als 16-Bit .jp2 gespeichert.</source>
        <translation>wird als 16-Bit .jp2 gespeichert.</translation>
    </message>
    <message>
        <source>wird als 16-Bit .ppm gespeichert.</source>
        <translation>wird als 16-Bit .ppm gespeichert.</translation>
    </message>
    <message>
        <source>wird als HDR .hdr gespeichert.</source>
        <translation>wird als HDR .hdr gespeichert.</translation>
    </message>
    <message>
        <source>wird als OpenEXR .exr gespeichert.</source>
        <translation>wird als OpenEXR .exr gespeichert.</translation>
    </message>
    <message>
        <source>wird als 32-Bit .tif32 gespeichert.</source>
        <translation>wird als 32-Bit .tif32 gespeichert.</translation>
    </message>
    <message>
        <source>wird als 32-Bit .pfm gespeichert.</source>
        <translation>wird als 32-Bit .pfm gespeichert.</translation>
    </message>
    <message>
        <source>Veränderungen an der Bildgröße können im Filter-Plugin-Modus nicht ausgeführt werden.</source>
        <translation>Veränderungen an der Bildgröße können im Filter-Plugin-Modus nicht ausgeführt werden.</translation>
    </message>
    <message>
        <source>Neue Bilddaten können im Filter-Plugin-Modus nicht eingeladen werden.</source>
        <translation>Neue Bilddaten können im Filter-Plugin-Modus nicht eingeladen werden.</translation>
    </message>
    <message>
        <source>Die Stapelverarbeitung kann im Filter-Plugin-Modus nicht gestartet werden.</source>
        <translation>Die Stapelverarbeitung kann im Filter-Plugin-Modus nicht gestartet werden.</translation>
    </message>
    <message>
        <source>Bildbrowser können im Filter-Plugin-Modus nicht verwendet werden.</source>
        <translation>Bildbrowser können im Filter-Plugin-Modus nicht verwendet werden.</translation>
    </message>
    <message>
        <source>Bilddaten aus dem Filter-Plugin können nicht im Stand-Alone-Modus geladen werden. Bitte schließen Sie den Stand-Alone-Modus.</source>
        <translation>Bilddaten aus dem Filter-Plugin können nicht im Stand-Alone-Modus geladen werden. Bitte schließen Sie den Stand-Alone-Modus.</translation>
    </message>
    <message>
        <source>Während des Filter-Plugin-Modus können Bilddaten nur exklusiv an das Filter-Plugin versandt werden.</source>
        <translation>Während des Filter-Plugin-Modus können Bilddaten nur exklusiv an das Filter-Plugin versandt werden.</translation>
    </message>
    <message>
        <source>Bilddaten werden gedreht</source>
        <translation>Bilddaten werden gedreht</translation>
    </message>
    <message>
        <source>Bilddaten werden gespiegelt</source>
        <translation>Bilddaten werden gespiegelt</translation>
    </message>
    <message>
        <source>Nicht genug Arbeitsspeicher für den Bildbeschnitt verfügbar.</source>
        <translation>Nicht genug Arbeitsspeicher für den Bildbeschnitt verfügbar.</translation>
    </message>
    <message>
        <source>Dieses Addon ist nicht kompatibel zu</source>
        <translation>Dieses Addon ist nicht kompatibel zu</translation>
    </message>
    <message>
        <source>Dieses Addon benötigt mindestens die Programmversion</source>
        <translation>Dieses Addon benötigt mindestens die Programmversion</translation>
    </message>
    <message>
        <source>Ihre Programmversion ist</source>
        <translation>Ihre Programmversion ist</translation>
    </message>
    <message>
        <source>Addon importiert</source>
        <translation>Addon importiert</translation>
    </message>
    <message>
        <source>Das Addon wurde erfolgtreich importiert.</source>
        <translation>Das Addon wurde erfolgtreich importiert.</translation>
    </message>
    <message>
        <source>NEUSTART erforderlich:</source>
        <translation>NEUSTART erforderlich:</translation>
    </message>
    <message>
        <source>Um das Addon nutzen zu können, schließen Sie bitte das Programm und starten es erneut.</source>
        <translation>Um das Addon nutzen zu können, schließen Sie bitte das Programm und starten es erneut.</translation>
    </message>
    <message>
        <source>Diese Dateien des Addons konnten nicht kopiert werden:</source>
        <translation>Diese Dateien des Addons konnten nicht kopiert werden:</translation>
    </message>
    <message>
        <source>Das Addon konnte nicht importiert werden, seine Dateiliste ließ sich nicht schreiben:</source>
        <translation>Das Addon konnte nicht importiert werden, seine Dateiliste ließ sich nicht schreiben:</translation>
    </message>
    <message>
        <source>Es konnten keine importierten Addons gefunden werden.</source>
        <translation>Es konnten keine importierten Addons gefunden werden.</translation>
    </message>
    <message>
        <source>Wollen Sie das Addon wirklich entfernen?</source>
        <translation>Wollen Sie das Addon wirklich entfernen?</translation>
    </message>
    <message>
        <source>Das Addon konnte nicht entfernt werden, seine Dateiliste fehlt oder ist leer:</source>
        <translation>Das Addon konnte nicht entfernt werden, seine Dateiliste fehlt oder ist leer:</translation>
    </message>
    <message>
        <source>Addon entfernt</source>
        <translation>Addon entfernt</translation>
    </message>
    <message>
        <source>Das Addon wurde erfolgtreich entfernt.</source>
        <translation>Das Addon wurde erfolgtreich entfernt.</translation>
    </message>
    <message>
        <source>Diese Erweiterung wird mit dem nächsten Start der Hauptanwendung wirksam.</source>
        <translation>Diese Erweiterung wird mit dem nächsten Start der Hauptanwendung wirksam.</translation>
    </message>
    <message>
        <source>Diese Dateien des Addons konnten nicht gelöscht werden:</source>
        <translation>Diese Dateien des Addons konnten nicht gelöscht werden:</translation>
    </message>
    <message>
        <source>Addon</source>
        <translation>Addon</translation>
    </message>
    <message>
        <source>aktiv</source>
        <translation>aktiv</translation>
    </message>
    <message>
        <source>deaktiviert</source>
        <translation>deaktiviert</translation>
    </message>
    <message>
        <source>erfordert</source>
        <translation>erfordert</translation>
    </message>
    <message>
        <source>veränderte Dateien wurden festgestellt.</source>
        <translation>veränderte Dateien wurden festgestellt.</translation>
    </message>
    <message>
        <source>NEUSTART erforderlich</source>
        <translation>NEUSTART erforderlich</translation>
    </message>
    <message>
        <source>Aktivierung</source>
        <translation>Aktivierung</translation>
    </message>
    <message>
        <source>Deaktivierung</source>
        <translation>Deaktivierung</translation>
    </message>
    <message>
        <source>Addon Information</source>
        <translation>Addon Information</translation>
    </message>
    <message>
        <source>höchstens</source>
        <translation>höchstens</translation>
    </message>
    <message>
        <source>Diese Texturen sind größer, als das Programm sie lesen kann, und wurden nicht kopiert:</source>
        <translation>Diese Texturen sind größer, als das Programm sie lesen kann, und wurden nicht kopiert:</translation>
    </message>
    <message>
        <source>Die Addon-Beschreibung kann nicht gelesen werden:</source>
        <translation>Die Addon-Beschreibung kann nicht gelesen werden:</translation>
    </message>
    <message>
        <source>Verknüpfung auf</source>
        <translation>Verknüpfung auf</translation>
    </message>
</context>
<context>
    <name>HDROperatorDockWidget</name>
    <message>
        <source>HDR Algorithmen</source>
        <translation>HDR Algorithmen</translation>
    </message>
    <message>
        <source>HDR Preset Durchschintt</source>
        <translation>Durchschnitt</translation>
    </message>
    <message>
        <source>HDR Preset Entropie scharf</source>
        <translation>Entropie scharf</translation>
    </message>
    <message>
        <source>HDR Preset Entropie normal</source>
        <translation>Entropie normal</translation>
    </message>
    <message>
        <source>HDR Preset Entropie weich</source>
        <translation>Entropie weich</translation>
    </message>
    <message>
        <source>HDR Preset Entropie sehr weich</source>
        <translation>Entropie sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset LumDist scharf</source>
        <translation>Luminanz-Distanz scharf</translation>
    </message>
    <message>
        <source>HDR Preset LumDist normal</source>
        <translation>Luminanz-Distanz normal</translation>
    </message>
    <message>
        <source>HDR Preset LumDist weich</source>
        <translation>Luminanz-Distanz weich</translation>
    </message>
    <message>
        <source>HDR Preset LumDist sehr weich</source>
        <translation>Luminanz-Distanz sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset Farbmix scharf</source>
        <translation>Farbmix scharf</translation>
    </message>
    <message>
        <source>HDR Preset Farbmix weich</source>
        <translation>Farbmix weich</translation>
    </message>
    <message>
        <source>HDR Preset Farbmix sehr weich</source>
        <translation>Farbmix sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset LumEntr scharf</source>
        <translation>Luminanz-Entropie scharf</translation>
    </message>
    <message>
        <source>HDR Preset LumEntr weich</source>
        <translation>Luminanz-Entropie weich</translation>
    </message>
    <message>
        <source>HDR Preset LumEntr sehr weich</source>
        <translation>Luminanz-Entropie sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset LumRGB scharf</source>
        <translation>Luminanz RGB scharf</translation>
    </message>
    <message>
        <source>HDR Preset LumRGB weich</source>
        <translation>Luminanz RGB weich</translation>
    </message>
    <message>
        <source>HDR Preset LumRGB sehr weich</source>
        <translation>Luminanz RGB sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset linLum scharf</source>
        <translation>Lineare Luminanz scharf</translation>
    </message>
    <message>
        <source>HDR Preset linLum weich</source>
        <translation>Lineare Luminanz weich</translation>
    </message>
    <message>
        <source>HDR Preset linLum sehr weich</source>
        <translation>Lineare Luminanz sehr weich</translation>
    </message>
    <message>
        <source>HDROperatorDockWidget noise</source>
        <translation>Das HDR-Preset bestimmt, wie die Belichtungen der Reihe zu einem Bild verschmolzen werden.</translation>
    </message>
    <message>
        <source>HDR Presets</source>
        <translation>HDR Presets</translation>
    </message>
    <message>
        <source>tooltip HDRPreset Groupbox</source>
        <translation>Wie die Belichtungen verschmolzen werden</translation>
    </message>
    <message>
        <source>HDR Methode</source>
        <translation>HDR Methode</translation>
    </message>
    <message>
        <source>tooltip HDRFusion Groupbox</source>
        <translation>Verfahren der Verschmelzung</translation>
    </message>
    <message>
        <source>tooltip 32-Bit HDR</source>
        <translation>Diskrete Fusion (32 Bit)</translation>
    </message>
    <message>
        <source>tooltip 64-Bit ultra HDR</source>
        <translation>Integrale Fusion (64 Bit)</translation>
    </message>
    <message>
        <source>Szenario</source>
        <translation>Szenario</translation>
    </message>
    <message>
        <source>Metrik: Tageslicht</source>
        <translation>Metrik: Tageslicht</translation>
    </message>
    <message>
        <source>Metrik: Landschaft</source>
        <translation>Metrik: Landschaft</translation>
    </message>
    <message>
        <source>Metrik: blaue Stunde</source>
        <translation>Metrik: blaue Stunde</translation>
    </message>
    <message>
        <source>Metrik: Architektur</source>
        <translation>Metrik: Architektur</translation>
    </message>
    <message>
        <source>Metrik: Innenraum</source>
        <translation>Metrik: Innenraum</translation>
    </message>
    <message>
        <source>Metrik: Nachtaufnahme</source>
        <translation>Metrik: Nachtaufnahme</translation>
    </message>
    <message>
        <source>Metrik: Innen &amp; Außen</source>
        <translation>Metrik: Innen &amp; Außen</translation>
    </message>
    <message>
        <source>tooltip HDRFusion Metric Combobox</source>
        <translation>Bewertung der Bildpunkte nach Motiv</translation>
    </message>
    <message>
        <source>Diskrete Fusion (standard)</source>
        <translation>Diskrete Fusion (standard)</translation>
    </message>
    <message>
        <source>Integrale Fusion (Ultra HDR)</source>
        <translation>Integrale Fusion (Ultra HDR)</translation>
    </message>
    <message>
        <source>tooltip HDRFusion Combobox</source>
        <translation>Verfahren der Verschmelzung</translation>
    </message>
    <message>
        <source>tooltip HDRSmoothing Groupbox</source>
        <translation>Glättung der Gewichte</translation>
    </message>
    <message>
        <source>Glättung</source>
        <translation>Glättung</translation>
    </message>
    <message>
        <source>individuell</source>
        <translation>individuell</translation>
    </message>
    <message>
        <source>scharf</source>
        <translation>scharf</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>weich</source>
        <translation>weich</translation>
    </message>
    <message>
        <source>sehr weich</source>
        <translation>sehr weich</translation>
    </message>
    <message>
        <source>Geisterbildkorrektur</source>
        <translation>Geisterbildkorrektur</translation>
    </message>
    <message>
        <source>RAW DeGhost Groupbox</source>
        <translation>Bewegte Objekte automatisch korrigieren</translation>
    </message>
    <message>
        <source>use local MTB</source>
        <translation>lokale MTB verwenden</translation>
    </message>
    <message>
        <source>tooltip use local MTB</source>
        <translation>Bewegung nur örtlich erkennen</translation>
    </message>
    <message>
        <source>LocalMTB Method</source>
        <translation>Art der bewegten Objekte</translation>
    </message>
    <message>
        <source>Landschaft/Himmel</source>
        <translation>Landschaft/Himmel</translation>
    </message>
    <message>
        <source>Straßen/Gebäude</source>
        <translation>Straßen/Gebäude</translation>
    </message>
    <message>
        <source>Menschen/Tiere</source>
        <translation>Menschen/Tiere</translation>
    </message>
    <message>
        <source>Sportwagen/Feuer</source>
        <translation>Sportwagen/Feuer</translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation>Intensität</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation>schwach</translation>
    </message>
    <message>
        <source>stark</source>
        <translation>stark</translation>
    </message>
    <message>
        <source>RAW DeGhost Slider Intensität</source>
        <translation>Stärke der Korrektur</translation>
    </message>
    <message>
        <source>Schärfe</source>
        <translation>Schärfe</translation>
    </message>
    <message>
        <source>RAW DeGhost Slider Schärfe</source>
        <translation>Schärfe der Korrekturmaske</translation>
    </message>
    <message>
        <source>panorama checkbox</source>
        <translation>Panorama</translation>
    </message>
    <message>
        <source>tooltip panorama checkbox</source>
        <translation>Reihe eines Panoramas</translation>
    </message>
    <message>
        <source>Tiefenkarte</source>
        <translation>Tiefenkarte</translation>
    </message>
    <message>
        <source>Tiefenkarte invertieren</source>
        <translation>Tiefenkarte invertieren</translation>
    </message>
    <message>
        <source>tooltip Tiefenkarte invertieren checkbox</source>
        <translation>Nah und fern vertauschen</translation>
    </message>
    <message>
        <source>Depthmap Glättung</source>
        <translation>Glättung</translation>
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
        <translation>Glättung der Tiefenkarte</translation>
    </message>
    <message>
        <source>Tiefenkarte speichern</source>
        <translation>Tiefenkarte speichern</translation>
    </message>
    <message>
        <source>tooltip Tiefenkarte speichern button</source>
        <translation>Die Tiefenkarte als Bild speichern</translation>
    </message>
    <message>
        <source>HDR-Dynamik</source>
        <translation>HDR-Dynamik</translation>
    </message>
    <message>
        <source>Kompression</source>
        <translation>Kompression</translation>
    </message>
    <message>
        <source>HDR Dynamik Slider Tooltip</source>
        <translation>Kompression des Dynamikumfangs</translation>
    </message>
    <message>
        <source>Hochkontrast</source>
        <translation>Hochkontrast</translation>
    </message>
    <message>
        <source>Tooltip Sigmoid Hochkontrast Button</source>
        <translation>Kompression für hohen Kontrast suchen</translation>
    </message>
    <message>
        <source>Optimal</source>
        <translation>Optimal</translation>
    </message>
    <message>
        <source>Tooltip Sigmoid Optimal Button</source>
        <translation>Ausgewogene Kompression suchen</translation>
    </message>
    <message>
        <source>Komprimiert</source>
        <translation>Komprimiert</translation>
    </message>
    <message>
        <source>Tooltip Sigmoid Komprimiert Button</source>
        <translation>Starke Kompression suchen</translation>
    </message>
    <message>
        <source>tooltip HDR Dynamik Label Tooltip</source>
        <translation>Verlauf der Gewichtung</translation>
    </message>
    <message>
        <source>tooltip HDR Dynamik anzeige</source>
        <translation>Dynamikumfang der Reihe</translation>
    </message>
    <message>
        <source>Dynamik:</source>
        <translation>Dynamik:</translation>
    </message>
    <message>
        <source>Dynamik: nur im Vollbild-Modus</source>
        <translation>Dynamik: nur im Vollbild-Modus</translation>
    </message>
    <message>
        <source>HDR-Dynamik Optimierung</source>
        <translation>HDR-Dynamik Optimierung</translation>
    </message>
    <message>
        <source>Es wird empfohlen die HDR-Dynamik Optimierung im Vorschau-Modus durchzuführen. Soll dieser zwischenzeitlich aktiviert werden?</source>
        <translation>Es wird empfohlen die HDR-Dynamik Optimierung im Vorschau-Modus durchzuführen. Soll dieser zwischenzeitlich aktiviert werden?</translation>
    </message>
    <message>
        <source>automatische Geisterbildkorrektur aktivieren?</source>
        <translation>automatische Geisterbildkorrektur aktivieren?</translation>
    </message>
    <message>
        <source>automatische Geisterbildkorrektur deaktivieren?</source>
        <translation>automatische Geisterbildkorrektur deaktivieren?</translation>
    </message>
    <message>
        <source>Sollen die aktuellen Gewichte wirklich gelöscht und die automatische Geisterbildkorrektur aktiviert werden?</source>
        <translation>Sollen die aktuellen Gewichte wirklich gelöscht und die automatische Geisterbildkorrektur aktiviert werden?</translation>
    </message>
    <message>
        <source>Sollen die aktuellen Gewichte wirklich gelöscht und die Geisterbildkorrektur deaktiviert werden?</source>
        <translation>Sollen die aktuellen Gewichte wirklich gelöscht und die Geisterbildkorrektur deaktiviert werden?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Nein</translation>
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
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>tooltip Abschließen and Export to LR</source>
        <translation>Abschließen und an Lightroom zurückgeben</translation>
    </message>
    <message>
        <source>tooltip Abschließen and Export to Photoshop</source>
        <translation>Abschließen und an Photoshop zurückgeben</translation>
    </message>
    <message>
        <source>tooltip Abschließen and Export to Photoshop Elements</source>
        <translation>Abschließen und an Photoshop Elements zurückgeben</translation>
    </message>
    <message>
        <source>tooltip Export Abbrechen</source>
        <translation>Beenden, ohne etwas zurückzugeben</translation>
    </message>
    <message>
        <source>HDR Preset logLum scharf</source>
        <translation>logLum scharf</translation>
    </message>
    <message>
        <source>HDR Preset logLum weich</source>
        <translation>logLum weich</translation>
    </message>
    <message>
        <source>HDR Preset logLum sehr weich</source>
        <translation>logLum sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset quadLum scharf</source>
        <translation>quadLum scharf</translation>
    </message>
    <message>
        <source>HDR Preset quadLum weich</source>
        <translation>quadLum weich</translation>
    </message>
    <message>
        <source>HDR Preset quadLum sehr weich</source>
        <translation>quadLum sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset Sat scharf</source>
        <translation>Sat scharf</translation>
    </message>
    <message>
        <source>HDR Preset Sat weich</source>
        <translation>Sat weich</translation>
    </message>
    <message>
        <source>HDR Preset Sat sehr weich</source>
        <translation>Sat sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset absDist scharf</source>
        <translation>absDist scharf</translation>
    </message>
    <message>
        <source>HDR Preset absDist normal</source>
        <translation>absDist normal</translation>
    </message>
    <message>
        <source>HDR Preset absDist weich</source>
        <translation>absDist weich</translation>
    </message>
    <message>
        <source>HDR Preset absDist sehr weich</source>
        <translation>absDist sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset Detail scharf</source>
        <translation>Detail scharf</translation>
    </message>
    <message>
        <source>HDR Preset Detail weich</source>
        <translation>Detail weich</translation>
    </message>
    <message>
        <source>HDR Preset Detail sehr weich</source>
        <translation>Detail sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset rgbDetail scharf</source>
        <translation>rgbDetail scharf</translation>
    </message>
    <message>
        <source>HDR Preset rgbDetail weich</source>
        <translation>rgbDetail weich</translation>
    </message>
    <message>
        <source>HDR Preset rgbDetail sehr weich</source>
        <translation>rgbDetail sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset RGBabsDist scharf</source>
        <translation>RGBabsDist scharf</translation>
    </message>
    <message>
        <source>HDR Preset RGBabsDist normal</source>
        <translation>RGBabsDist normal</translation>
    </message>
    <message>
        <source>HDR Preset RGBabsDist weich</source>
        <translation>RGBabsDist weich</translation>
    </message>
    <message>
        <source>HDR Preset RGBabsDist sehr weich</source>
        <translation>RGBabsDist sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset MaxEntropie scharf</source>
        <translation>MaxEntropie scharf</translation>
    </message>
    <message>
        <source>HDR Preset MaxEntropie normal</source>
        <translation>MaxEntropie normal</translation>
    </message>
    <message>
        <source>HDR Preset MaxEntropie weich</source>
        <translation>MaxEntropie weich</translation>
    </message>
    <message>
        <source>HDR Preset MaxEntropie sehr weich</source>
        <translation>MaxEntropie sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackMSE scharf</source>
        <translation>FocusStackMSE scharf</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackMSE weich</source>
        <translation>FocusStackMSE weich</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackMSE sehr weich</source>
        <translation>FocusStackMSE sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackMCE scharf</source>
        <translation>FocusStackMCE scharf</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackMCE weich</source>
        <translation>FocusStackMCE weich</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackMCE sehr weich</source>
        <translation>FocusStackMCE sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackPMSE scharf</source>
        <translation>FocusStackPMSE scharf</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackPMSE weich</source>
        <translation>FocusStackPMSE weich</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackPMSE sehr weich</source>
        <translation>FocusStackPMSE sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackPMCE scharf</source>
        <translation>FocusStackPMCE scharf</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackPMCE weich</source>
        <translation>FocusStackPMCE weich</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackPMCE sehr weich</source>
        <translation>FocusStackPMCE sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackRGB scharf</source>
        <translation>FocusStackRGB scharf</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackRGB weich</source>
        <translation>FocusStackRGB weich</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackRGB sehr weich</source>
        <translation>FocusStackRGB sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackVar scharf</source>
        <translation>FocusStackVar scharf</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackVar weich</source>
        <translation>FocusStackVar weich</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackVar sehr weich</source>
        <translation>FocusStackVar sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackLin scharf</source>
        <translation>FocusStackLin scharf</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackLin weich</source>
        <translation>FocusStackLin weich</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackLin sehr weich</source>
        <translation>FocusStackLin sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackLum scharf</source>
        <translation>FocusStackLum scharf</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackLum weich</source>
        <translation>FocusStackLum weich</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackLum sehr weich</source>
        <translation>FocusStackLum sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset DetailRemoveMedian scharf</source>
        <translation>DetailRemoveMedian scharf</translation>
    </message>
    <message>
        <source>HDR Preset DetailRemoveMedian normal</source>
        <translation>DetailRemoveMedian normal</translation>
    </message>
    <message>
        <source>HDR Preset DetailRemoveMedian weich</source>
        <translation>DetailRemoveMedian weich</translation>
    </message>
    <message>
        <source>HDR Preset DetailRevealLUM scharf</source>
        <translation>DetailRevealLUM scharf</translation>
    </message>
    <message>
        <source>HDR Preset DetailRevealLUM normal</source>
        <translation>DetailRevealLUM normal</translation>
    </message>
    <message>
        <source>HDR Preset DetailRevealLUM weich</source>
        <translation>DetailRevealLUM weich</translation>
    </message>
</context>
<context>
    <name>HDROptionsWindow</name>
    <message>
        <source>Bildbearbeiter</source>
        <translation>Bildbearbeiter</translation>
    </message>
    <message>
        <source>Bildbearbeiter CS6</source>
        <translation>Bildbearbeiter CS6</translation>
    </message>
    <message>
        <source>Bildbearbeiter ELE11</source>
        <translation>Bildbearbeiter ELE11</translation>
    </message>
    <message>
        <source>Bildbearbeiter LR4</source>
        <translation>Bildbearbeiter LR4</translation>
    </message>
    <message>
        <source>Einstellungen...</source>
        <translation>Einstellungen...</translation>
    </message>
    <message>
        <source>ToolTips Aktivieren</source>
        <translation>ToolTips Aktivieren</translation>
    </message>
    <message>
        <source>maximale Undo-Stufen</source>
        <translation>maximale Undo-Stufen</translation>
    </message>
    <message>
        <source>beliebig</source>
        <translation>beliebig</translation>
    </message>
    <message>
        <source>minimal freier Speicherplatz</source>
        <translation>minimal freier Speicherplatz</translation>
    </message>
    <message>
        <source>Sicherheitsabfragen immer anzeigen</source>
        <translation>Sicherheitsabfragen immer anzeigen</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Programm</source>
        <translation>Programm</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Speicherformate</source>
        <translation>Speicherformate</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Einstellungen auf Standardwerte zurücksetzen</source>
        <translation>Einstellungen auf Standardwerte zurücksetzen</translation>
    </message>
    <message>
        <source>Einstellungen Bestätigen</source>
        <translation>Einstellungen übernehmen und Fenster schließen</translation>
    </message>
    <message>
        <source>Einstellungen Abbrechen</source>
        <translation>Änderungen verwerfen und Fenster schließen</translation>
    </message>
    <message>
        <source>Einstellungen Übernehmen</source>
        <translation>Einstellungen übernehmen und speichern</translation>
    </message>
    <message>
        <source>HDROptionsWindow Programm</source>
        <translation>&lt;h3&gt;Programm&lt;/h3&gt;&lt;p&gt;Hier legen Sie die Standardordner für Projekte, Einzelbilder, Ergebnisbilder und Voreinstellungen fest sowie die Sprache der Oberfläche.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDROptionsWindow ToolTips</source>
        <translation>&lt;p&gt;Die Hinweise (ToolTips) lassen sich im ganzen Programm ein- und ausschalten.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDROptionsWindow Undo</source>
        <translation>&lt;p&gt;Undo-Stufen können in Projekten gespeichert werden. Die Anzahl der Undo-Punkte und der mindestens frei zu haltende Speicherplatz begrenzen die automatische Löschung.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDROptionsWindow Export</source>
        <translation>&lt;h3&gt;Export&lt;/h3&gt;&lt;p&gt;Format, Dateinamen und Programme für die Übergabe des Ergebnisbildes an externe Bildbearbeiter. Ein Programm wird mit seinem Befehlsnamen oder seinem vollständigen Pfad angegeben.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDROptionsWindow Fileformat</source>
        <translation>&lt;h3&gt;Speicherformate&lt;/h3&gt;&lt;p&gt;Qualität und Kompression beim Speichern von JPEG-, TIFF- und PNG-Dateien.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Deutsch</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>English GB</source>
        <translation>Englisch GB</translation>
    </message>
    <message>
        <source>English US</source>
        <translation>Englisch US</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Französisch</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italienisch</translation>
    </message>
    <message>
        <source>Espanol</source>
        <translation>Spanisch</translation>
    </message>
    <message>
        <source>Standardpfade</source>
        <translation>Standardpfade</translation>
    </message>
    <message>
        <source>Projekte</source>
        <translation>Projekte</translation>
    </message>
    <message>
        <source>Belichtungsreihen</source>
        <translation>Belichtungsreihen</translation>
    </message>
    <message>
        <source>Einzelbilder</source>
        <translation>Einzelbilder</translation>
    </message>
    <message>
        <source>Ergebnisbilder</source>
        <translation>Ergebnisbilder</translation>
    </message>
    <message>
        <source>Voreinstellungen</source>
        <translation>Voreinstellungen</translation>
    </message>
    <message>
        <source>PATH_PROJECTS</source>
        <translation>Ordner, in dem die Dialoge für Projekte starten</translation>
    </message>
    <message>
        <source>PATH_SERIES</source>
        <translation>Ordner, in dem die Dialoge für Belichtungsreihen starten</translation>
    </message>
    <message>
        <source>PATH_SINGLE</source>
        <translation>Ordner, in dem die Dialoge für Einzelbilder starten</translation>
    </message>
    <message>
        <source>PATH_RESULTS</source>
        <translation>Ordner, in dem das Speichern von Ergebnisbildern startet</translation>
    </message>
    <message>
        <source>Pfad auswählen</source>
        <translation>Pfad auswählen</translation>
    </message>
    <message>
        <source>Gamma Optionen</source>
        <translation>Gamma Optionen</translation>
    </message>
    <message>
        <source>HDR Gamma-Wert</source>
        <translation>HDR Gamma-Wert</translation>
    </message>
    <message>
        <source>Tooltip HDR Gamma Wert</source>
        <translation>Gamma-Wert für HDR-Bilder</translation>
    </message>
    <message>
        <source>Wird nur bei Fließkomma-Bildformaten genutzt.</source>
        <translation>Wird nur bei Fließkomma-Bildformaten genutzt.</translation>
    </message>
    <message>
        <source>HDR-Gamma in der Bildanzeige</source>
        <translation>HDR-Gamma in der Bildanzeige</translation>
    </message>
    <message>
        <source>Tooltip HDR Gamma View</source>
        <translation>Bilder in der Anzeige mit dem HDR-Gamma darstellen</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Anzeigesprache</source>
        <translation>Anzeigesprache</translation>
    </message>
    <message>
        <source>Erfordert einen Neustart des Programms.</source>
        <translation>Erfordert einen Neustart des Programms.</translation>
    </message>
    <message>
        <source>GPU Beschleunigung</source>
        <translation>GPU Beschleunigung</translation>
    </message>
    <message>
        <source>OpenCL verwenden</source>
        <translation>OpenCL verwenden</translation>
    </message>
    <message>
        <source>OpenCL aktivieren/deaktivieren</source>
        <translation>OpenCL aktivieren/deaktivieren</translation>
    </message>
    <message>
        <source>OpenCL nicht verfügbar</source>
        <translation>OpenCL nicht verfügbar</translation>
    </message>
    <message>
        <source>Groupbox ToolTips</source>
        <translation>Hinweise</translation>
    </message>
    <message>
        <source>ToolTips aktivieren/deaktivieren</source>
        <translation>ToolTips aktivieren/deaktivieren</translation>
    </message>
    <message>
        <source>Kompression</source>
        <translation>Kompression</translation>
    </message>
    <message>
        <source>Stufe</source>
        <translation>Stufe</translation>
    </message>
    <message>
        <source>aus</source>
        <translation>aus</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>hoch</translation>
    </message>
    <message>
        <source>Tooltip Projektkompression</source>
        <translation>Kompressionsstufe der gespeicherten Projekte</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Undo-Speicherung</source>
        <translation>Undo-Speicherung</translation>
    </message>
    <message>
        <source>Undo Stufen in Projekten speichern</source>
        <translation>Undo Stufen in Projekten speichern</translation>
    </message>
    <message>
        <source>Tooltip Undo in Projekten speichern</source>
        <translation>Undo-Stufen mit dem Projekt speichern</translation>
    </message>
    <message>
        <source>tooltip m_pUndoMaxAmount</source>
        <translation>Höchstzahl der Undo-Punkte</translation>
    </message>
    <message>
        <source> GB</source>
        <translation> GB</translation>
    </message>
    <message>
        <source>Tooltip UndoSafetySpeicherplatz</source>
        <translation>Unter diesem freien Speicherplatz werden die ältesten Undo-Punkte gelöscht</translation>
    </message>
    <message>
        <source>Groupbox Previewgröße</source>
        <translation>Vorschaugröße</translation>
    </message>
    <message>
        <source>Previewgröße</source>
        <translation>Previewgröße</translation>
    </message>
    <message>
        <source>1:1 Pixel</source>
        <translation>1:1 Pixel</translation>
    </message>
    <message>
        <source>schnell</source>
        <translation>schnell</translation>
    </message>
    <message>
        <source>Tooltip 1:1 Pixel</source>
        <translation>Vorschau Pixel für Pixel</translation>
    </message>
    <message>
        <source>Tooltip Schnell</source>
        <translation>Schnelle, kleine Vorschau</translation>
    </message>
    <message>
        <source>Megapixel</source>
        <translation>Megapixel</translation>
    </message>
    <message>
        <source>Tooltip HDR Preview Size</source>
        <translation>Größe der Vorschau in Megapixeln</translation>
    </message>
    <message>
        <source>Externe Programme</source>
        <translation>Externe Programme</translation>
    </message>
    <message>
        <source>Exportformat:</source>
        <translation>Exportformat:</translation>
    </message>
    <message>
        <source>TIF 8-Bit (*.tif)</source>
        <translation>TIF 8-Bit (*.tif)</translation>
    </message>
    <message>
        <source>Jpeg 8-Bit (*.jpg)</source>
        <translation>Jpeg 8-Bit (*.jpg)</translation>
    </message>
    <message>
        <source>TIFF 16-Bit (*.tiff)</source>
        <translation>TIFF 16-Bit (*.tiff)</translation>
    </message>
    <message>
        <source>tooltip Exportformat</source>
        <translation>Format der Datei, die an den Bildbearbeiter übergeben wird</translation>
    </message>
    <message>
        <source>Exportdateien im Originalpfad speichern</source>
        <translation>Exportdateien im Originalpfad speichern</translation>
    </message>
    <message>
        <source>Tooltip im Originalpfad speichern</source>
        <translation>Die übergebene Datei neben das Originalbild schreiben</translation>
    </message>
    <message>
        <source>Datei-Prefix:</source>
        <translation>Datei-Prefix:</translation>
    </message>
    <message>
        <source>Prefix eingeben</source>
        <translation>Prefix eingeben</translation>
    </message>
    <message>
        <source>Datei-Suffix:</source>
        <translation>Datei-Suffix:</translation>
    </message>
    <message>
        <source>Suffix eingeben</source>
        <translation>Suffix eingeben</translation>
    </message>
    <message>
        <source>EXTERNAL_EDITOR</source>
        <translation>Befehlsname oder Pfad eines Bildbearbeiters</translation>
    </message>
    <message>
        <source>Programm auswählen</source>
        <translation>Programm auswählen</translation>
    </message>
    <message>
        <source>Jpeg</source>
        <translation>Jpeg</translation>
    </message>
    <message>
        <source>Qualität</source>
        <translation>Qualität</translation>
    </message>
    <message>
        <source>kleine Datei</source>
        <translation>kleine Datei</translation>
    </message>
    <message>
        <source>Tooltip jpg qualität</source>
        <translation>Qualität gespeicherter JPEG-Dateien</translation>
    </message>
    <message>
        <source>Optimiertes Jpeg</source>
        <translation>Optimiertes Jpeg</translation>
    </message>
    <message>
        <source>Tooltip Jpeg optimize</source>
        <translation>Huffman-Tabellen optimieren</translation>
    </message>
    <message>
        <source>Progressive Jpeg speichern</source>
        <translation>Progressive Jpeg speichern</translation>
    </message>
    <message>
        <source>Tooltip Jpeg progressive</source>
        <translation>JPEG progressiv speichern</translation>
    </message>
    <message>
        <source>Tiff</source>
        <translation>Tiff</translation>
    </message>
    <message>
        <source>nicht komprimiert</source>
        <translation>nicht komprimiert</translation>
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
        <translation>Kompression gespeicherter TIFF-Dateien</translation>
    </message>
    <message>
        <source>Png</source>
        <translation>Png</translation>
    </message>
    <message>
        <source>png compress schnell</source>
        <translation>schnell</translation>
    </message>
    <message>
        <source>png compress normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>png compress maximal</source>
        <translation>maximal</translation>
    </message>
    <message>
        <source>Tooltip Fileformat Png Compression Type</source>
        <translation>Kompression gespeicherter PNG-Dateien</translation>
    </message>
    <message>
        <source>Interlaced</source>
        <translation>Interlaced</translation>
    </message>
    <message>
        <source>Tooltip png interlace</source>
        <translation>PNG mit Zeilensprung speichern</translation>
    </message>
    <message>
        <source>Warnung CalcOptions</source>
        <translation>Diese Einstellungen beeinflussen Rechenzeit und Ergebnis.</translation>
    </message>
    <message>
        <source>Berechnungsqualität</source>
        <translation>Berechnungsqualität</translation>
    </message>
    <message>
        <source>minimal</source>
        <translation>minimal</translation>
    </message>
    <message>
        <source>maximal</source>
        <translation>maximal</translation>
    </message>
    <message>
        <source>m_pQualitySlider</source>
        <translation>Qualität der Berechnung</translation>
    </message>
    <message>
        <source>Superquadrik</source>
        <translation>Superquadrik</translation>
    </message>
    <message>
        <source>klein</source>
        <translation>klein</translation>
    </message>
    <message>
        <source>groß</source>
        <translation>groß</translation>
    </message>
    <message>
        <source>m_pSuperquadricSlider</source>
        <translation>Form des Filterkerns</translation>
    </message>
    <message>
        <source>m_pQualityLabel</source>
        <translation>Vorschau des Filterkerns</translation>
    </message>
    <message>
        <source>Abtastrate</source>
        <translation>Abtastrate</translation>
    </message>
    <message>
        <source>niedrig</source>
        <translation>niedrig</translation>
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
        <translation>extrem</translation>
    </message>
    <message>
        <source>ultimativ</source>
        <translation>ultimativ</translation>
    </message>
    <message>
        <source>Tooltip Abtastrate low</source>
        <translation>Abtastdichte der Berechnung</translation>
    </message>
    <message>
        <source>HDR Optionen</source>
        <translation>HDR Optionen</translation>
    </message>
    <message>
        <source>Glättungsmodus</source>
        <translation>Glättungsmodus</translation>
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
        <translation>Art der Glättung</translation>
    </message>
    <message>
        <source>Belichtungskurve</source>
        <translation>Belichtungskurve</translation>
    </message>
    <message>
        <source>dunkel</source>
        <translation>dunkel</translation>
    </message>
    <message>
        <source>hell</source>
        <translation>hell</translation>
    </message>
    <message>
        <source>m_pOptimizeSlider</source>
        <translation>Verlauf der Belichtungskurve</translation>
    </message>
    <message>
        <source>m_pOptimizeLabel</source>
        <translation>Vorschau der Belichtungskurve</translation>
    </message>
    <message>
        <source>Tonemapping Optionen</source>
        <translation>Tonemapping Optionen</translation>
    </message>
    <message>
        <source>Iterationen</source>
        <translation>Iterationen</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>Tooltip Options m_pTM3dRSlider</source>
        <translation>Anzahl der Iterationen des Tonemappings</translation>
    </message>
    <message>
        <source>Luminanzkonvertierung</source>
        <translation>Luminanzkonvertierung</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>Benutzer</translation>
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
        <translation>Gewichte der Luminanz nach Norm</translation>
    </message>
    <message>
        <source>Rot</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Grün</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Blau</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>m_pLuminanceRSlider</source>
        <translation>Gewicht des Rotkanals</translation>
    </message>
    <message>
        <source>m_pLuminanceGSlider</source>
        <translation>Gewicht des Grünkanals</translation>
    </message>
    <message>
        <source>m_pLuminanceBSlider</source>
        <translation>Gewicht des Blaukanals</translation>
    </message>
    <message>
        <source>m_pLuminanceColorLabel</source>
        <translation>Farbkreis</translation>
    </message>
    <message>
        <source>m_pLuminanceGrayLabel</source>
        <translation>Farbkreis als Luminanz</translation>
    </message>
    <message>
        <source>Primäre Anzeige</source>
        <translation>Primäre Anzeige</translation>
    </message>
    <message>
        <source>Erste Bildanzeige:</source>
        <translation>Erste Bildanzeige:</translation>
    </message>
    <message>
        <source>HDR-Bild</source>
        <translation>HDR-Bild</translation>
    </message>
    <message>
        <source>Tonemapping/Post-Processing</source>
        <translation>Tonemapping/Post-Processing</translation>
    </message>
    <message>
        <source>Tooltip AutoFirstImage ComboBox</source>
        <translation>Welches Bild nach dem Laden zuerst gezeigt wird</translation>
    </message>
    <message>
        <source>Sicherheitsabfragen</source>
        <translation>Sicherheitsabfragen</translation>
    </message>
    <message>
        <source>Tooltip Sicherheitsabfragen CheckBox</source>
        <translation>Vor dem Löschen und Zurücksetzen nachfragen</translation>
    </message>
    <message>
        <source>automatische Undo-Punkte</source>
        <translation>automatische Undo-Punkte</translation>
    </message>
    <message>
        <source>automatischen Undo-Punkt vor der RAW-Entwicklung</source>
        <translation>automatischen Undo-Punkt vor der RAW-Entwicklung</translation>
    </message>
    <message>
        <source>automatischen Undo-Punkt vor dem HDR-Painter</source>
        <translation>automatischen Undo-Punkt vor dem HDR-Painter</translation>
    </message>
    <message>
        <source>automatischen Undo-Punkt vor der Sensorfehlerkorrektur</source>
        <translation>automatischen Undo-Punkt vor der Sensorfehlerkorrektur</translation>
    </message>
    <message>
        <source>automatischen Undo-Punkt vor dem selektiven Zeichnen</source>
        <translation>automatischen Undo-Punkt vor dem selektiven Zeichnen</translation>
    </message>
    <message>
        <source>Tooltip AutoUndoRAW CheckBox</source>
        <translation>Undo-Punkt vor der RAW-Entwicklung setzen</translation>
    </message>
    <message>
        <source>Tooltip AutoUndoHDRpaint CheckBox</source>
        <translation>Undo-Punkt vor dem HDR-Painter setzen</translation>
    </message>
    <message>
        <source>Tooltip AutoUndoStencil CheckBox</source>
        <translation>Undo-Punkt vor der Sensorfehlerkorrektur setzen</translation>
    </message>
    <message>
        <source>Tooltip AutoUndoSelectivePaint CheckBox</source>
        <translation>Undo-Punkt vor dem selektiven Zeichnen setzen</translation>
    </message>
    <message>
        <source>Bildvorbereitung</source>
        <translation>Bildvorbereitung</translation>
    </message>
    <message>
        <source>Bildvorbereitung bei Import anzeigen</source>
        <translation>Bildvorbereitung bei Import anzeigen</translation>
    </message>
    <message>
        <source>Tooltip BildvorbereitungImport CheckBox</source>
        <translation>Die Bildvorbereitung für übergebene Bilder anzeigen</translation>
    </message>
    <message>
        <source>Bilddatenbrowser / Stapelverarbeitung</source>
        <translation>Bilddatenbrowser / Stapelverarbeitung</translation>
    </message>
    <message>
        <source>den Bilddatenbrowser automatisch mit dem zuletzt genutzten Verzeichnis starten</source>
        <translation>den Bilddatenbrowser automatisch mit dem zuletzt genutzten Verzeichnis starten</translation>
    </message>
    <message>
        <source>im Bilddatenbrowser / Stapelverarbeitung 'Unterordner einbeziehen'' aktivieren</source>
        <translation>im Bilddatenbrowser / Stapelverarbeitung 'Unterordner einbeziehen'' aktivieren</translation>
    </message>
    <message>
        <source>Tooltip BatchAutoLoad CheckBox</source>
        <translation>Den Bilddatenbrowser im zuletzt genutzten Ordner öffnen</translation>
    </message>
    <message>
        <source>Tooltip BatchRecursive CheckBox</source>
        <translation>Unterordner standardmäßig einbeziehen</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Messagebox Erfordert einen Neustart des Programms.</source>
        <translation>Die neue Sprache gilt nach einem Neustart des Programms.</translation>
    </message>
    <message>
        <source>Das Abschalten der Sicherheitsabfragen ist gefährlich.</source>
        <translation>Das Abschalten der Sicherheitsabfragen ist gefährlich.</translation>
    </message>
    <message>
        <source>Dateiname</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>Achtung: Abtastdichte Stufe 5</source>
        <translation>Achtung: Die Abtastdichte Stufe 5 verlängert die Berechnung stark.</translation>
    </message>
    <message>
        <source>Achtung: Abtastdichte Stufe 6</source>
        <translation>Achtung: Die Abtastdichte Stufe 6 verlängert die Berechnung sehr stark.</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>BundleIndentifier nicht gefuneden</source>
        <translation>Die gewählte Datei ist kein ausführbares Programm.</translation>
    </message>
</context>
<context>
    <name>HDRPanoramaView</name>
    <message>
        <source>Panorama Viewer</source>
        <translation>Panorama-Betrachter</translation>
    </message>
    <message>
        <source>Panorama Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Panorama Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Panorama Exit</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>tooltip Panoramaview reset</source>
        <translation>Stellt die Blickrichtung und den Zoom des Panoramas zurück.</translation>
    </message>
    <message>
        <source>tooltip Panoramaview MouseVertikalInvert</source>
        <translation>Kehrt die vertikale Mausrichtung um.</translation>
    </message>
    <message>
        <source>tooltip Panoramaview MouseHorizontalInvert</source>
        <translation>Kehrt die horizontale Mausrichtung um.</translation>
    </message>
    <message>
        <source>tooltip Panoramaview automatic</source>
        <translation>Schwenkt automatisch durch das Panorama.</translation>
    </message>
    <message>
        <source>tooltip Panoramaview verlassen</source>
        <translation>Schließt den Panorama-Betrachter.</translation>
    </message>
</context>
<context>
    <name>HDRPostProcessingDockWidget</name>
    <message>
        <source>360 Grad Panorama mode</source>
        <translation>360 Grad Panoramamodus</translation>
    </message>
    <message>
        <source>Deckkraft</source>
        <translation>Deckkraft</translation>
    </message>
    <message>
        <source>Experte</source>
        <translation>Experte</translation>
    </message>
    <message>
        <source>Expertenmodus</source>
        <translation>Expertenmodus</translation>
    </message>
    <message>
        <source>Filmtyp</source>
        <translation>Filmtyp</translation>
    </message>
    <message>
        <source>Finalisieren</source>
        <translation>Finalisieren</translation>
    </message>
    <message>
        <source>Grauwandlung</source>
        <translation>Grauwandlung</translation>
    </message>
    <message>
        <source>Kratzer/Sensorverunreinigungen</source>
        <translation>Kratzer/Sensorverunreinigungen</translation>
    </message>
    <message>
        <source>Layer Effekt: </source>
        <translation>Layer Effekt: </translation>
    </message>
    <message>
        <source>Lichtwirkung</source>
        <translation>Lichtwirkung</translation>
    </message>
    <message>
        <source>Lupe</source>
        <translation>Lupe</translation>
    </message>
    <message>
        <source>Message Echtzeit-Wiedergabe nur im Preview Mode</source>
        <translation>Die Echtzeit-Wiedergabe ist nur im Vorschaumodus möglich.</translation>
    </message>
    <message>
        <source>Optimierungs-Assistent</source>
        <translation>Optimierungs-Assistent</translation>
    </message>
    <message>
        <source>Post-Processing Filter</source>
        <translation>Post-Processing Filter</translation>
    </message>
    <message>
        <source>Rauschverhalten</source>
        <translation>Rauschverhalten</translation>
    </message>
    <message>
        <source>Soll der Operator "%1" aus der Liste entfernt werden?</source>
        <translation>Soll der Operator "%1" aus der Liste entfernt werden?</translation>
    </message>
    <message>
        <source>Sollen alle Geometrien aus dem Zwischenspeicher eingefügt werden?</source>
        <translation>Sollen alle Geometrien aus dem Zwischenspeicher eingefügt werden?</translation>
    </message>
    <message>
        <source>Sollen alle Geometrien für diesen Effekt entfernt werden?</source>
        <translation>Sollen alle Geometrien für diesen Effekt entfernt werden?</translation>
    </message>
    <message>
        <source>Sollen alle Operatoren aus der Liste entfernt werden?</source>
        <translation>Sollen alle Operatoren aus der Liste entfernt werden?</translation>
    </message>
    <message>
        <source>Struktur-Assistent</source>
        <translation>Struktur-Assistent</translation>
    </message>
    <message>
        <source>Titel Echtzeit-Wiedergabe</source>
        <translation>Echtzeit-Wiedergabe</translation>
    </message>
    <message>
        <source>Tonemapping</source>
        <translation>Tonemapping</translation>
    </message>
    <message>
        <source>Tooltip LayerEffekt SpinBox</source>
        <translation>Deckkraft des Effekts in Prozent</translation>
    </message>
    <message>
        <source>Tooltip LayerMode Browser Button</source>
        <translation>Ebenenmodi durchblättern</translation>
    </message>
    <message>
        <source>Tooltip PP Effekt Suchfilter</source>
        <translation>Effekte nach Namen suchen</translation>
    </message>
    <message>
        <source>Tooltip Radiusanzeige ein/aus</source>
        <translation>Radiusanzeige ein/aus</translation>
    </message>
    <message>
        <source>Tooltip SliderButton Texture Select</source>
        <translation>Textur wählen</translation>
    </message>
    <message>
        <source>Web-Animationen</source>
        <translation>Web-Animationen</translation>
    </message>
    <message>
        <source>gewählte Filter</source>
        <translation>gewählte Filter</translation>
    </message>
    <message>
        <source>keine Parameter verfügbar</source>
        <translation>keine Parameter verfügbar</translation>
    </message>
    <message>
        <source>tooltip 360 Grad Panorama mode</source>
        <translation>Effekte für 360-Grad-Panoramen nahtlos berechnen</translation>
    </message>
    <message>
        <source>tooltip Expertenmodus Button</source>
        <translation>Alle Effekte und ihre Parameter zeigen</translation>
    </message>
    <message>
        <source>tooltip Finalisieren Button</source>
        <translation>Nur die Werkzeuge zum Fertigstellen zeigen</translation>
    </message>
    <message>
        <source>tooltip Post-Processing Filter groupBox</source>
        <translation>Alle Effekte: Doppelklick fügt einen Effekt hinzu</translation>
    </message>
    <message>
        <source>tooltip Radar groupBox</source>
        <translation>Übersicht: %1 hält die Lupe fest</translation>
    </message>
    <message>
        <source>tooltip Tonemapping groupBox</source>
        <translation>Tonemapping-Verfahren: Doppelklick fügt eines hinzu</translation>
    </message>
    <message>
        <source>tooltip gewählte Filter groupBox</source>
        <translation>Gewählte Effekte in ihrer Reihenfolge: Doppelklick entfernt einen</translation>
    </message>
    <message>
        <source>tooltip Rauschverhalten</source>
        <translation>Misst das Rauschen des Quellbildes und des Ergebnisses und wählt das passende Entrauschungs-Preset.</translation>
    </message>
    <message>
        <source>ISO-Wert der Aufnahme</source>
        <translation>ISO-Wert der Aufnahme</translation>
    </message>
    <message>
        <source>Analyse</source>
        <translation>Analyse</translation>
    </message>
    <message>
        <source>Quellbild-Rauschen:</source>
        <translation>Quellbild-Rauschen:</translation>
    </message>
    <message>
        <source>Ergebnisbild-Rauschen:</source>
        <translation>Ergebnisbild-Rauschen:</translation>
    </message>
    <message>
        <source>tooltip Messbereiche anzeigen</source>
        <translation>Zeigt die Messbereiche der Rauschanalyse im Ergebnis.</translation>
    </message>
    <message>
        <source>tooltip optimales Preset auswählen</source>
        <translation>Wählt das Entrauschungs-Preset, das zum gemessenen Rauschen passt.</translation>
    </message>
    <message>
        <source>tooltip schärfen Preset auswählen</source>
        <translation>Wählt das Preset zum Entrauschen und Schärfen für das gemessene Rauschen.</translation>
    </message>
    <message>
        <source>tooltip Customize auswählen</source>
        <translation>Wählt ein eigenes Preset aus der Bibliothek.</translation>
    </message>
    <message>
        <source>weich</source>
        <translation>weich</translation>
    </message>
    <message>
        <source>homogen</source>
        <translation>homogen</translation>
    </message>
    <message>
        <source>körnig</source>
        <translation>körnig</translation>
    </message>
    <message>
        <source>tooltip DeNoise AutoLevel1</source>
        <translation>Entrauscht kräftig: ein weiches, glattes Ergebnis.</translation>
    </message>
    <message>
        <source>tooltip DeNoise AutoLevel2</source>
        <translation>Entrauscht ausgewogen: ein gleichmäßiges Ergebnis.</translation>
    </message>
    <message>
        <source>tooltip DeNoise AutoLevel3</source>
        <translation>Entrauscht behutsam: ein feines Korn bleibt erhalten.</translation>
    </message>
    <message>
        <source>Quellbild-Farbrauschen:</source>
        <translation>Quellbild-Farbrauschen:</translation>
    </message>
    <message>
        <source>tooltip Quellbid-Farbrauschen</source>
        <translation>Das gemessene Farbrauschen des Quellbildes.</translation>
    </message>
    <message>
        <source>Entrauschungs-Farbraum</source>
        <translation>Entrauschungs-Farbraum</translation>
    </message>
    <message>
        <source>Darstellung</source>
        <translation>Darstellung</translation>
    </message>
    <message>
        <source>Differenz-Kontrast</source>
        <translation>Differenz-Kontrast</translation>
    </message>
    <message>
        <source>tooltip DeNoiseChannelDifference Slider</source>
        <translation>Verstärkt die Darstellung der Differenz zum Quellbild.</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseRGB Mittelwert</source>
        <translation>Farbraum aus dem Bild: die Gewichte werden bei jeder Berechnung aus dem Bild bestimmt.</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseRGB weiss</source>
        <translation>Alle Farben gleich gewichtet.</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseRGB rot</source>
        <translation>Rot betont.</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseRGB orange</source>
        <translation>Orange betont.</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseRGB gelb</source>
        <translation>Gelb betont.</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseRGB grun</source>
        <translation>Grün betont.</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseRGB cyan</source>
        <translation>Cyan betont.</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseRGB blau</source>
        <translation>Blau betont.</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseRGB violett</source>
        <translation>Violett betont.</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseRGB Auge</source>
        <translation>Gewichtet wie das menschliche Auge.</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseShowRGB</source>
        <translation>Zeigt das Ergebnis in Farbe.</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseShowLum</source>
        <translation>Zeigt die Luminanz des Ergebnisses.</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseShowColormap</source>
        <translation>Zeigt die Farbrichtung jedes Pixels.</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseShowRed</source>
        <translation>Zeigt den Rotkanal.</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseShowGreen</source>
        <translation>Zeigt den Grünkanal.</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseShowBlue</source>
        <translation>Zeigt den Blaukanal.</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseShowDifference</source>
        <translation>Zeigt die Differenz zum Quellbild.</translation>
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
        <translation>unbekannt</translation>
    </message>
    <message>
        <source>Darkframe entfernen?</source>
        <translation>Darkframe entfernen?</translation>
    </message>
    <message>
        <source>Soll das Darkframe wirklich entfernt werden?</source>
        <translation>Soll das Darkframe wirklich entfernt werden?</translation>
    </message>
    <message>
        <source>Flatframe entfernen?</source>
        <translation>Flatframe entfernen?</translation>
    </message>
    <message>
        <source>Soll das Flatframe wirklich entfernt werden?</source>
        <translation>Soll das Flatframe wirklich entfernt werden?</translation>
    </message>
    <message>
        <source>Farbton</source>
        <translation>Farbton</translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation>Intensität</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>ohne</source>
        <translation>ohne</translation>
    </message>
    <message>
        <source>Filmtyp %1</source>
        <translation>Filmtyp %1</translation>
    </message>
    <message>
        <source>Körnung</source>
        <translation>Körnung</translation>
    </message>
    <message>
        <source>vor den Filtern</source>
        <translation>vor den Filtern</translation>
    </message>
    <message>
        <source>nach den Filtern</source>
        <translation>nach den Filtern</translation>
    </message>
    <message>
        <source>Tageslicht</source>
        <translation>Tageslicht</translation>
    </message>
    <message>
        <source>Dämmerung</source>
        <translation>Dämmerung</translation>
    </message>
    <message>
        <source>Nacht</source>
        <translation>Nacht</translation>
    </message>
    <message>
        <source>Detailschutz</source>
        <translation>Detailschutz</translation>
    </message>
    <message>
        <source>Glättung</source>
        <translation>Glättung</translation>
    </message>
    <message>
        <source>optimale Entrauschung</source>
        <translation>optimale Entrauschung</translation>
    </message>
    <message>
        <source>optimaler Tonwert</source>
        <translation>optimaler Tonwert</translation>
    </message>
    <message>
        <source>optimale Klarheit</source>
        <translation>optimale Klarheit</translation>
    </message>
    <message>
        <source>optimale Dynamik</source>
        <translation>optimale Dynamik</translation>
    </message>
    <message>
        <source>optimale Schärfe</source>
        <translation>optimale Schärfe</translation>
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
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>tooltip Abschließen and Export to LR</source>
        <translation>Abschließen und an Lightroom zurückgeben</translation>
    </message>
    <message>
        <source>tooltip Abschließen and Export to Photoshop</source>
        <translation>Abschließen und an Photoshop zurückgeben</translation>
    </message>
    <message>
        <source>tooltip Abschließen and Export to Photoshop Elements</source>
        <translation>Abschließen und an Photoshop Elements zurückgeben</translation>
    </message>
    <message>
        <source>tooltip Export Abbrechen</source>
        <translation>Beenden, ohne etwas zurückzugeben</translation>
    </message>
    <message>
        <source>tooltip Lichtwirkung im Tonemapping</source>
        <translation>Wie oft die Tonwertoperatoren des Presets wirken</translation>
    </message>
    <message>
        <source>tooltip Lichtwirkung Tageslicht</source>
        <translation>Tageslicht: jeder Tonwertoperator wirkt einmal</translation>
    </message>
    <message>
        <source>tooltip Lichtwirkung Dämmerung</source>
        <translation>Dämmerung: jeder Tonwertoperator wirkt zweimal</translation>
    </message>
    <message>
        <source>tooltip Lichtwirkung Nacht</source>
        <translation>Nacht: jeder Tonwertoperator wirkt dreimal</translation>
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
        <translation>Schützt feine Kanten vor dem Tonwertausgleich</translation>
    </message>
    <message>
        <source>Tooltip Filmtyp ResetButton</source>
        <translation>Keinen Filmtyp verwenden</translation>
    </message>
    <message>
        <source>Tooltip Filmtyp</source>
        <translation>Filmtyp wählen</translation>
    </message>
    <message>
        <source>Tooltip Filmtyp PreButton</source>
        <translation>Filmtyp vor den Filtern anwenden</translation>
    </message>
    <message>
        <source>Tooltip Filmtyp PostButton</source>
        <translation>Filmtyp nach den Filtern anwenden</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation>schwach</translation>
    </message>
    <message>
        <source>stark</source>
        <translation>stark</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>gering</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>hoch</translation>
    </message>
    <message>
        <source>tooltip Filmtype Intensity Slider</source>
        <translation>Stärke des Filmtyps</translation>
    </message>
    <message>
        <source>tooltip Filmtype Graining Slider</source>
        <translation>Stärke des Filmkorns</translation>
    </message>
    <message>
        <source>tooltip Kratzer &amp; Sensorfehler</source>
        <translation>Kratzer und Sensorflecken im Ergebnis entfernen</translation>
    </message>
    <message>
        <source>Korrekturfenster Öffnen</source>
        <translation>Korrekturfenster Öffnen</translation>
    </message>
    <message>
        <source>tooltip Korrekturfenster Öffnen</source>
        <translation>Öffnet das Fenster zum Übermalen von Kratzern und Sensorflecken</translation>
    </message>
    <message>
        <source>tooltip Stencil an/aus</source>
        <translation>Korrekturen an- oder ausschalten</translation>
    </message>
    <message>
        <source>Tooltip FilmType Browser Button</source>
        <translation>Alle Filmtypen als Vorschaubilder vergleichen</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter weiss</source>
        <translation>Weißfilter: neutrale Grauwandlung</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter rot</source>
        <translation>Rotfilter: dunkler Himmel, helle Hauttöne</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter orange</source>
        <translation>Orangefilter: kräftigere Wolken</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter gelb</source>
        <translation>Gelbfilter: etwas dunklerer Himmel</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter grun</source>
        <translation>Grünfilter: helles Laub</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter cyan</source>
        <translation>Cyanfilter</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter blau</source>
        <translation>Blaufilter: heller Himmel, mehr Dunst</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter violett</source>
        <translation>Violettfilter</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter Reset</source>
        <translation>Grauwandlung zurücksetzen</translation>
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
        <translation>Farbton des Farbfilters</translation>
    </message>
    <message>
        <source>tooltip Greyscale Intensity Slider</source>
        <translation>Stärke des Farbfilters</translation>
    </message>
    <message>
        <source>Farbtonungen</source>
        <translation>Farbtonungen</translation>
    </message>
    <message>
        <source>tooltip Farbtonungen Groupbox</source>
        <translation>Tonung des Bildes in einem Farbton und seiner Gegenfarbe</translation>
    </message>
    <message>
        <source>Tooltip ColorTones Reset</source>
        <translation>Farbtonung zurücksetzen</translation>
    </message>
    <message>
        <source>Tooltip Colortones 1</source>
        <translation>Farbtonung 1: warmes Braun</translation>
    </message>
    <message>
        <source>Tooltip Colortones 2</source>
        <translation>Farbtonung 2: kräftiges Blau</translation>
    </message>
    <message>
        <source>Tooltip Colortones 3</source>
        <translation>Farbtonung 3: Grün</translation>
    </message>
    <message>
        <source>Tooltip Colortones 4</source>
        <translation>Farbtonung 4: Cyan</translation>
    </message>
    <message>
        <source>Tooltip Colortones 5</source>
        <translation>Farbtonung 5: Türkis</translation>
    </message>
    <message>
        <source>Tooltip Colortones 6</source>
        <translation>Farbtonung 6: Violett</translation>
    </message>
    <message>
        <source>Tooltip Colortones 7</source>
        <translation>Farbtonung 7: Gelb</translation>
    </message>
    <message>
        <source>Tooltip Colortones 8</source>
        <translation>Farbtonung 8: Rot</translation>
    </message>
    <message>
        <source>tooltip ColorTones Deckkraft Slider</source>
        <translation>Stärke der Farbtonung</translation>
    </message>
    <message>
        <source>Sättigung</source>
        <translation>Sättigung</translation>
    </message>
    <message>
        <source>tooltip ColorTones Saturation Slider</source>
        <translation>Sättigung der Farbtonung</translation>
    </message>
    <message>
        <source>tooltip ColorTones Angle Slider</source>
        <translation>Farbton der Tonung</translation>
    </message>
    <message>
        <source>organisch</source>
        <translation>organisch</translation>
    </message>
    <message>
        <source>blauer Himmel</source>
        <translation>blauer Himmel</translation>
    </message>
    <message>
        <source>Wolken/Nebel</source>
        <translation>Wolken/Nebel</translation>
    </message>
    <message>
        <source>andere</source>
        <translation>andere</translation>
    </message>
    <message>
        <source>Himmel</source>
        <translation>Himmel</translation>
    </message>
    <message>
        <source>Holz/Steine</source>
        <translation>Holz/Steine</translation>
    </message>
    <message>
        <source>Beton/Wolken</source>
        <translation>Beton/Wolken</translation>
    </message>
    <message>
        <source>Sand</source>
        <translation>Sand</translation>
    </message>
    <message>
        <source>Wasser/Himmel</source>
        <translation>Wasser/Himmel</translation>
    </message>
    <message>
        <source>Wolken/Gischt</source>
        <translation>Wolken/Gischt</translation>
    </message>
    <message>
        <source>Blüten</source>
        <translation>Blüten</translation>
    </message>
    <message>
        <source>grünes Laub</source>
        <translation>grünes Laub</translation>
    </message>
    <message>
        <source>Herbstlaub</source>
        <translation>Herbstlaub</translation>
    </message>
    <message>
        <source>Himmel/Wolken</source>
        <translation>Himmel/Wolken</translation>
    </message>
    <message>
        <source>Sand/Steine</source>
        <translation>Sand/Steine</translation>
    </message>
    <message>
        <source>Schnee/Wolken</source>
        <translation>Schnee/Wolken</translation>
    </message>
    <message>
        <source>hohe Schärfe</source>
        <translation>hohe Schärfe</translation>
    </message>
    <message>
        <source>mittlere Schärfe</source>
        <translation>mittlere Schärfe</translation>
    </message>
    <message>
        <source>geringe Schärfe</source>
        <translation>geringe Schärfe</translation>
    </message>
    <message>
        <source>leer</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>Lichter</source>
        <translation>Lichter</translation>
    </message>
    <message>
        <source>Mitteltöne</source>
        <translation>Mitteltöne</translation>
    </message>
    <message>
        <source>Schatten</source>
        <translation>Schatten</translation>
    </message>
    <message>
        <source>kräftige Farbe</source>
        <translation>kräftige Farbe</translation>
    </message>
    <message>
        <source>normale Farbe</source>
        <translation>normale Farbe</translation>
    </message>
    <message>
        <source>gringe Farbe</source>
        <translation>geringe Farbe</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ keiner</source>
        <translation>Keine Strukturerkennung</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Landschaft</source>
        <translation>Wiese und Landschaft</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Altstadt</source>
        <translation>Altstadt</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Strand</source>
        <translation>Strand</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Blumen</source>
        <translation>Blumen</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Wald</source>
        <translation>Wald</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Wüste</source>
        <translation>Wüste</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Schneeberge</source>
        <translation>Schneebedeckte Berge</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Schärfe</source>
        <translation>Nach Schärfe</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Helligkeit</source>
        <translation>Nach Helligkeit</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Farbe</source>
        <translation>Nach Farbe</translation>
    </message>
    <message>
        <source>tooltip Struktur-Assistent</source>
        <translation>Bearbeitet die Strukturen des Bildes je nach Motiv unterschiedlich stark</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Zero</source>
        <translation>Alle Stärken auf 0 %</translation>
    </message>
    <message>
        <source>tooltip Struktur anzeigen</source>
        <translation>Strukturerkennung anzeigen</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Full</source>
        <translation>Alle Stärken auf 100 %</translation>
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
        <translation>Stärke dieser Strukturklasse</translation>
    </message>
    <message>
        <source>tooltip Struktur Glättung Slider</source>
        <translation>Glättung der Übergänge zwischen den Strukturklassen</translation>
    </message>
    <message>
        <source>tooltip Entrauschen Optimal</source>
        <translation>Optimale Entrauschung aus dem Bild bestimmen</translation>
    </message>
    <message>
        <source>schwächer</source>
        <translation>schwächer</translation>
    </message>
    <message>
        <source>stärker</source>
        <translation>stärker</translation>
    </message>
    <message>
        <source>tooltip Entrauschen Slider</source>
        <translation>Abweichung von der optimalen Entrauschung</translation>
    </message>
    <message>
        <source>tooltip Gamma Optimal</source>
        <translation>Optimalen Tonwert aus dem Bild bestimmen</translation>
    </message>
    <message>
        <source>dunkel</source>
        <translation>dunkel</translation>
    </message>
    <message>
        <source>hell</source>
        <translation>hell</translation>
    </message>
    <message>
        <source>tooltip Gamma Slider</source>
        <translation>Abweichung vom optimalen Tonwert</translation>
    </message>
    <message>
        <source>tooltip Klarheit Optimal</source>
        <translation>Optimale Klarheit aus dem Bild bestimmen</translation>
    </message>
    <message>
        <source>tooltip Klarheit Slider</source>
        <translation>Abweichung von der optimalen Klarheit</translation>
    </message>
    <message>
        <source>tooltip Farbdynamik Optimal</source>
        <translation>Optimale Farbdynamik aus dem Bild bestimmen</translation>
    </message>
    <message>
        <source>tooltip Farbdynamik Slider</source>
        <translation>Abweichung von der optimalen Farbdynamik</translation>
    </message>
    <message>
        <source>tooltip Schärfen Optimal</source>
        <translation>Optimale Schärfe aus dem Bild bestimmen</translation>
    </message>
    <message>
        <source>tooltip Schärfen Slider</source>
        <translation>Abweichung von der optimalen Schärfe</translation>
    </message>
    <message>
        <source>Optimierungstyp: natürlich</source>
        <translation>Optimierungstyp: natürlich</translation>
    </message>
    <message>
        <source>Optimierungstyp: brillant</source>
        <translation>Optimierungstyp: brillant</translation>
    </message>
    <message>
        <source>Optimierungstyp: fein</source>
        <translation>Optimierungstyp: fein</translation>
    </message>
    <message>
        <source>Optimierungstyp: weich</source>
        <translation>Optimierungstyp: weich</translation>
    </message>
    <message>
        <source>Optimierungstyp: intensiv</source>
        <translation>Optimierungstyp: intensiv</translation>
    </message>
    <message>
        <source>Optimierungstyp: gedeckte Farben</source>
        <translation>Optimierungstyp: gedeckte Farben</translation>
    </message>
    <message>
        <source>Optimierungstyp: High Key</source>
        <translation>Optimierungstyp: High Key</translation>
    </message>
    <message>
        <source>Optimierungstyp: Low Key</source>
        <translation>Optimierungstyp: Low Key</translation>
    </message>
    <message>
        <source>tooltip Optimierungs-Assistent</source>
        <translation>Bestimmt aus dem Bild optimale Einstellungen</translation>
    </message>
    <message>
        <source>Tooltip OptimizerVarianten Browser Button</source>
        <translation>Alle Optimierungstypen im Browser vergleichen</translation>
    </message>
    <message>
        <source>Tooltip OptimizeType Combobox</source>
        <translation>Optimierungstyp wählen</translation>
    </message>
    <message>
        <source>Tooltip Optimizer Reset</source>
        <translation>Alle Trends löschen</translation>
    </message>
    <message>
        <source>Alle aktivieren</source>
        <translation>Alle aktivieren</translation>
    </message>
    <message>
        <source>tooltip Optimize Alle aktivieren</source>
        <translation>Alle Optimierungen aktivieren</translation>
    </message>
    <message>
        <source>Alle abschalten</source>
        <translation>Alle abschalten</translation>
    </message>
    <message>
        <source>tooltip Optimize Alles abschalten</source>
        <translation>Alle Optimierungen abschalten</translation>
    </message>
    <message>
        <source>tooltip OptimizerOpacity Slider</source>
        <translation>Deckkraft der Optimierung</translation>
    </message>
    <message>
        <source>Alle Trends löschen?</source>
        <translation>Alle Trends löschen?</translation>
    </message>
    <message>
        <source>Sollen alle Trends gelöscht werden?</source>
        <translation>Sollen alle Trends gelöscht werden?</translation>
    </message>
    <message>
        <source>Optimierungen einschalten?</source>
        <translation>Optimierungen einschalten?</translation>
    </message>
    <message>
        <source>Für einen guten Vergleich der Voreinstellungen des Optimierungs-Assistenten sollten die Tonwert- sowie die Klarheitsoptimierung aktiv sein. Wollen Sie diese Optimierungen aktivieren?</source>
        <translation>Für einen guten Vergleich der Voreinstellungen des Optimierungs-Assistenten sollten die Tonwert- sowie die Klarheitsoptimierung aktiv sein. Wollen Sie diese Optimierungen aktivieren?</translation>
    </message>
    <message>
        <source>tooltip Web-Animationen</source>
        <translation>Speichert das Ergebnis als Web-Animation</translation>
    </message>
    <message>
        <source>Titel:</source>
        <translation>Titel:</translation>
    </message>
    <message>
        <source>Tooltip WebAnim Title</source>
        <translation>Titel der Web-Animation</translation>
    </message>
    <message>
        <source>Autor:</source>
        <translation>Autor:</translation>
    </message>
    <message>
        <source>Tooltip WebAnim Autor</source>
        <translation>Autor der Web-Animation</translation>
    </message>
    <message>
        <source>Jpg-Qualität</source>
        <translation>Jpg-Qualität</translation>
    </message>
    <message>
        <source>tooltip Jpg-Qualität</source>
        <translation>JPEG-Qualität der Einzelbilder</translation>
    </message>
    <message>
        <source>Web-Animation speichern</source>
        <translation>Web-Animation speichern</translation>
    </message>
    <message>
        <source>tooltip Web-Animation speichern</source>
        <translation>Web-Animation des Ergebnisses speichern</translation>
    </message>
    <message>
        <source>Alle Geometrien löschen</source>
        <translation>Alle Geometrien löschen</translation>
    </message>
    <message>
        <source>Alle Operatoren entfernen</source>
        <translation>Alle Operatoren entfernen</translation>
    </message>
    <message>
        <source>Geometrien einfügen</source>
        <translation>Geometrien einfügen</translation>
    </message>
    <message>
        <source>Operator entfernen</source>
        <translation>Operator entfernen</translation>
    </message>
    <message>
        <source>Tooltip GeometryButton Select</source>
        <translation>Geometrien dieses Effekts bearbeiten</translation>
    </message>
    <message>
        <source>Tooltip GeometryButtonCopy Select</source>
        <translation>Geometrien dieses Effekts kopieren</translation>
    </message>
    <message>
        <source>Tooltip GeometryButtonPaste Select</source>
        <translation>Kopierte Geometrien in diesen Effekt einfügen</translation>
    </message>
    <message>
        <source>Tooltip GeometryButtonClear Select</source>
        <translation>Alle Geometrien dieses Effekts löschen</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Nein</translation>
    </message>
</context>
<context>
    <name>HDRPresetGroupBox</name>
    <message>
        <source>Kopie</source>
        <translation>Kopie</translation>
    </message>
    <message>
        <source>Soll die Voreinstellung "%1" wirklich gelöscht werden?</source>
        <translation>Soll die Voreinstellung "%1" wirklich gelöscht werden?</translation>
    </message>
    <message>
        <source>Soll die Voreinstellung "%1" wirklich zurückgesetzt werden?</source>
        <translation>Soll die Voreinstellung "%1" wirklich zurückgesetzt werden?</translation>
    </message>
    <message>
        <source>Vergeben sie einen Namen:</source>
        <translation>Vergeben sie einen Namen:</translation>
    </message>
    <message>
        <source>Vergeben sie einen neuen Namen:</source>
        <translation>Vergeben sie einen neuen Namen:</translation>
    </message>
    <message>
        <source>Voreinstellung kopieren</source>
        <translation>Voreinstellung kopieren</translation>
    </message>
    <message>
        <source>Voreinstellung löschen</source>
        <translation>Voreinstellung löschen</translation>
    </message>
    <message>
        <source>Voreinstellung umbenennen</source>
        <translation>Voreinstellung umbenennen</translation>
    </message>
    <message>
        <source>Voreinstellung zurücksetzen</source>
        <translation>Voreinstellung zurücksetzen</translation>
    </message>
    <message>
        <source>Favourit</source>
        <translation>Favorit</translation>
    </message>
    <message>
        <source>Duplizieren</source>
        <translation>Duplizieren</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Einstellungen speichern</source>
        <translation>Einstellungen speichern</translation>
    </message>
    <message>
        <source>Umbenennen</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>HDRPresetsDockWidget</name>
    <message>
        <source>Geänderte Voreinstellungen konnten nicht ins Projekt kopiert werden:</source>
        <translation>Geänderte Voreinstellungen konnten nicht ins Projekt kopiert werden:</translation>
    </message>
    <message>
        <source>HDRPresetsDockWidget Info Standard</source>
        <translation>Voreinstellungen: ein Klick auf ein Vorschaubild wendet die Voreinstellung an.</translation>
    </message>
    <message>
        <source>HDRPresetsDockWidget PresetImportExport</source>
        <translation>Voreinstellungen importieren und exportieren</translation>
    </message>
    <message>
        <source>Preset Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Preset Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>SearchTag Benutzer</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <source>SearchTag leer</source>
        <translation>(kein Suchbegriff)</translation>
    </message>
    <message>
        <source>Tooltip PP Preset SearchTag Combobox</source>
        <translation>Voreinstellungen nach Kategorie filtern</translation>
    </message>
    <message>
        <source>Tooltip PP Preset Suchfilter</source>
        <translation>Voreinstellungen nach Namen suchen</translation>
    </message>
    <message>
        <source>Tooltip Preset Export</source>
        <translation>Voreinstellungen in eine Datei exportieren</translation>
    </message>
    <message>
        <source>Tooltip Preset Import</source>
        <translation>Voreinstellungen aus einer Datei importieren</translation>
    </message>
    <message>
        <source>Tooltip Shop</source>
        <translation>Zum Shop</translation>
    </message>
    <message>
        <source>tooltip Preset Groupbox</source>
        <translation>Voreinstellung: Klick wendet sie an</translation>
    </message>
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
    <message>
        <source>Voreinstellung kopieren</source>
        <translation>Voreinstellung kopieren</translation>
    </message>
    <message>
        <source>Die Voreinstellung konnte nicht gespeichert werden:</source>
        <translation>Die Voreinstellung konnte nicht gespeichert werden:</translation>
    </message>
    <message>
        <source>Voreinstellung löschen</source>
        <translation>Voreinstellung löschen</translation>
    </message>
    <message>
        <source>Die Datei der Voreinstellung konnte nicht gelöscht werden:</source>
        <translation>Die Datei der Voreinstellung konnte nicht gelöscht werden:</translation>
    </message>
    <message>
        <source>Presets importieren</source>
        <translation>Presets importieren</translation>
    </message>
    <message>
        <source>Importierte Presets:</source>
        <translation>Importierte Presets:</translation>
    </message>
    <message>
        <source>Bereits vorhandene Presets:</source>
        <translation>Bereits vorhandene Presets:</translation>
    </message>
    <message>
        <source>Inkompatible Presets:</source>
        <translation>Inkompatible Presets:</translation>
    </message>
    <message>
        <source>Fehlerhafte Presets:</source>
        <translation>Fehlerhafte Presets:</translation>
    </message>
    <message>
        <source>Zu Addons gehörende Presets:</source>
        <translation>Zu Addons gehörende Presets:</translation>
    </message>
    <message>
        <source>Preset Import Messagetitle</source>
        <translation>Presets importiert</translation>
    </message>
    <message>
        <source>MyPreset</source>
        <translation>MeinPreset</translation>
    </message>
    <message>
        <source>Preset exportieren</source>
        <translation>Preset exportieren</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Vorschaumodus?</source>
        <translation>Vorschaumodus?</translation>
    </message>
    <message>
        <source>Soll die Gallerie in der Vorschaugröße erzeugt werden?</source>
        <translation>Soll die Gallerie in der Vorschaugröße erzeugt werden?</translation>
    </message>
    <message>
        <source>Speicherpfad auswählen</source>
        <translation>Speicherpfad auswählen</translation>
    </message>
    <message>
        <source>Originalbild</source>
        <translation>Originalbild</translation>
    </message>
    <message>
        <source>Berechnung abbrechen?</source>
        <translation>Berechnung abbrechen?</translation>
    </message>
    <message>
        <source>Soll die Berechnung der Galerie wirklich abgebrochen werden?</source>
        <translation>Soll die Berechnung der Galerie wirklich abgebrochen werden?</translation>
    </message>
    <message>
        <source>Leere Auswahl</source>
        <translation>Leere Auswahl</translation>
    </message>
    <message>
        <source>Aktuell sind keine Voreinstellungen ausgewählt</source>
        <translation>Aktuell sind keine Voreinstellungen ausgewählt</translation>
    </message>
    <message>
        <source>Viele Bilder zur Berechnung</source>
        <translation>Viele Bilder zur Berechnung</translation>
    </message>
    <message>
        <source>Aktuell sind sehr viele Voreinstellungen für den Browser aktiv. Wollen Sie diese wirklich berechnen lassen?</source>
        <translation>Aktuell sind sehr viele Voreinstellungen für den Browser aktiv. Wollen Sie diese wirklich berechnen lassen?</translation>
    </message>
    <message>
        <source>Gallery</source>
        <translation>Galerie</translation>
    </message>
    <message>
        <source>Kamera</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>created with</source>
        <translation>erstellt mit</translation>
    </message>
    <message>
        <source>Critical error</source>
        <translation>Kritischer Fehler</translation>
    </message>
    <message>
        <source>No post-processing presets found! Please reinstall...</source>
        <translation>Keine Nachbearbeitungs-Presets gefunden! Bitte installieren Sie das Programm neu...</translation>
    </message>
</context>
<context>
    <name>HDRProgressThread</name>
    <message>
        <source>Fortschritt</source>
        <translation>Fortschritt</translation>
    </message>
</context>
<context>
    <name>HDRProgressWindow</name>
    <message>
        <source>Abbrechen</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Es ist ein Fehler aufgetreten, Protokoll oder fortfahren</source>
        <translation>Es ist ein Fehler aufgetreten, Protokoll oder fortfahren</translation>
    </message>
    <message>
        <source>Fortfahren</source>
        <translation>Fortfahren</translation>
    </message>
</context>
<context>
    <name>HDRRAWDevelopmentWindow</name>
    <message>
        <source>Ausrichtung</source>
        <translation>Ausrichtung</translation>
    </message>
    <message>
        <source>Bewegung/ Scherung/ Drehung korrigieren</source>
        <translation>Bewegung/ Scherung/ Drehung korrigieren</translation>
    </message>
    <message>
        <source>Fenster immer anzeigen</source>
        <translation>Fenster immer anzeigen</translation>
    </message>
    <message>
        <source>Geisterbildkorrektur</source>
        <translation>Geisterbildkorrektur</translation>
    </message>
    <message>
        <source>Mikrodetails korrigieren</source>
        <translation>Mikrodetails korrigieren</translation>
    </message>
    <message>
        <source>Optimierung der Belichtung</source>
        <translation>Optimierung der Belichtung</translation>
    </message>
    <message>
        <source>RAW-Entwicklung noctaro...</source>
        <translation>RAW-Entwicklung noctaro...</translation>
    </message>
    <message>
        <source>Schärfe</source>
        <translation>Schärfe</translation>
    </message>
    <message>
        <source>Verschiebung korrigieren</source>
        <translation>Verschiebung korrigieren</translation>
    </message>
    <message>
        <source>scharf</source>
        <translation>scharf</translation>
    </message>
    <message>
        <source>weich</source>
        <translation>weich</translation>
    </message>
    <message>
        <source>Qualität schnell</source>
        <translation>Qualität schnell</translation>
    </message>
    <message>
        <source>Qualität normal</source>
        <translation>Qualität normal</translation>
    </message>
    <message>
        <source>Qualität hoch</source>
        <translation>Qualität hoch</translation>
    </message>
    <message>
        <source>Qualität ultra</source>
        <translation>Qualität ultra</translation>
    </message>
    <message>
        <source>automatischer Beschnitt ausgerichteter Bilder</source>
        <translation>automatischer Beschnitt ausgerichteter Bilder</translation>
    </message>
    <message>
        <source>Interpolation keine</source>
        <translation>Interpolation keine</translation>
    </message>
    <message>
        <source>Interpolation linear</source>
        <translation>Interpolation linear</translation>
    </message>
    <message>
        <source>Interpolation quadratisch</source>
        <translation>Interpolation quadratisch</translation>
    </message>
    <message>
        <source>Interpolation kubisch</source>
        <translation>Interpolation kubisch</translation>
    </message>
    <message>
        <source>Interpolation S-Kurve</source>
        <translation>Interpolation S-Kurve</translation>
    </message>
    <message>
        <source>Interpolation S-Kurve quadratisch</source>
        <translation>Interpolation S-Kurve quadratisch</translation>
    </message>
    <message>
        <source>Interpolation S-Kurve kubisch</source>
        <translation>Interpolation S-Kurve kubisch</translation>
    </message>
    <message>
        <source>Kamerarotation korrigieren</source>
        <translation>Kamerarotation korrigieren</translation>
    </message>
    <message>
        <source>Kamerazoom korrigieren</source>
        <translation>Kamerazoom korrigieren</translation>
    </message>
    <message>
        <source>Genauigkeit</source>
        <translation>Genauigkeit</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>gering</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>hoch</translation>
    </message>
    <message>
        <source>Suchradius</source>
        <translation>Suchradius</translation>
    </message>
    <message>
        <source>genetischen Algorithmus verwenden</source>
        <translation>genetischen Algorithmus verwenden</translation>
    </message>
    <message>
        <source>Belichtung optimieren</source>
        <translation>Belichtung optimieren</translation>
    </message>
    <message>
        <source>use local MTB</source>
        <translation>lokale MTB verwenden</translation>
    </message>
    <message>
        <source>Landschaft/Himmel</source>
        <translation>Landschaft/Himmel</translation>
    </message>
    <message>
        <source>Straßen/Gebäude</source>
        <translation>Straßen/Gebäude</translation>
    </message>
    <message>
        <source>Menschen/Tiere</source>
        <translation>Menschen/Tiere</translation>
    </message>
    <message>
        <source>Sportwagen/Feuer</source>
        <translation>Sportwagen/Feuer</translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation>Intensität</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation>schwach</translation>
    </message>
    <message>
        <source>stark</source>
        <translation>stark</translation>
    </message>
    <message>
        <source>panorama checkbox</source>
        <translation>Panorama</translation>
    </message>
    <message>
        <source>RAW-Entwicklung noctaro</source>
        <translation>Bildvorbereitung noctaro</translation>
    </message>
    <message>
        <source>ImageType</source>
        <translation>Motiv</translation>
    </message>
    <message>
        <source>Tooltip Groupbox ImageType</source>
        <translation>Wählen Sie das Motiv der Aufnahme.</translation>
    </message>
    <message>
        <source>Tooltip ImageType Landschaft</source>
        <translation>Landschaft</translation>
    </message>
    <message>
        <source>Tooltip ImageType Architektur</source>
        <translation>Architektur</translation>
    </message>
    <message>
        <source>Tooltip ImageType Nachtaufnahme</source>
        <translation>Nachtaufnahme</translation>
    </message>
    <message>
        <source>Tooltip ImageType Portrait</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>Tooltip ImageType alteGewölbe</source>
        <translation>alte Gewölbe</translation>
    </message>
    <message>
        <source>Tooltip ImageType Innenaufnahmen</source>
        <translation>Innenaufnahmen</translation>
    </message>
    <message>
        <source>Tooltip ImageType Botanik</source>
        <translation>Botanik</translation>
    </message>
    <message>
        <source>Tooltip ImageType Gewaesser</source>
        <translation>Gewässer</translation>
    </message>
    <message>
        <source>Tooltip ImageType Makroaufnahme</source>
        <translation>Makroaufnahme</translation>
    </message>
    <message>
        <source>Skalierung</source>
        <translation>Skalierung</translation>
    </message>
    <message>
        <source>RAW Skalierung Groupbox</source>
        <translation>Skaliert jedes geladene Bild.</translation>
    </message>
    <message>
        <source>RAW Skalierung Spinbox</source>
        <translation>Anteil der Pixelzahl in Prozent.</translation>
    </message>
    <message>
        <source>RAW Skalierung Methode</source>
        <translation>Verfahren der Skalierung.</translation>
    </message>
    <message>
        <source>1st order BSpline</source>
        <translation>B-Spline 1. Ordnung</translation>
    </message>
    <message>
        <source>bilinear</source>
        <translation>bilinear</translation>
    </message>
    <message>
        <source>cubic bspline</source>
        <translation>kubischer B-Spline</translation>
    </message>
    <message>
        <source>cubic</source>
        <translation>kubisch</translation>
    </message>
    <message>
        <source>O-Spline</source>
        <translation>O-Spline</translation>
    </message>
    <message>
        <source>sinc filter</source>
        <translation>Sinc-Filter</translation>
    </message>
    <message>
        <source>Farbraum</source>
        <translation>Farbraum</translation>
    </message>
    <message>
        <source>RAW Farbraum Groupbox</source>
        <translation>Rechnet jedes geladene Bild aus dem gewählten Farbraum nach sRGB um.</translation>
    </message>
    <message>
        <source>RAW Farbraum</source>
        <translation>Farbraum der Aufnahmen.</translation>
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
        <translation>Weißabgleich</translation>
    </message>
    <message>
        <source>RAW WhiteBalance Groupbox</source>
        <translation>Gleicht die Farbtemperatur jedes geladenen Bildes ab.</translation>
    </message>
    <message>
        <source>RAW WhiteBalance Listbox</source>
        <translation>Lichtquelle der Aufnahme.</translation>
    </message>
    <message>
        <source>automatisch</source>
        <translation>automatisch</translation>
    </message>
    <message>
        <source>Kerzenschein</source>
        <translation>Kerzenschein</translation>
    </message>
    <message>
        <source>Glühbirne 60 Watt</source>
        <translation>Glühbirne 60 Watt</translation>
    </message>
    <message>
        <source>Glühbirne 100 Watt</source>
        <translation>Glühbirne 100 Watt</translation>
    </message>
    <message>
        <source>Glühbirne 200 Watt</source>
        <translation>Glühbirne 200 Watt</translation>
    </message>
    <message>
        <source>Halogenlampe</source>
        <translation>Halogenlampe</translation>
    </message>
    <message>
        <source>Leuchtstofflampe</source>
        <translation>Leuchtstofflampe</translation>
    </message>
    <message>
        <source>Morgen-/Abendsonne</source>
        <translation>Morgen-/Abendsonne</translation>
    </message>
    <message>
        <source>Vor-/Nachmittagssonne</source>
        <translation>Vor-/Nachmittagssonne</translation>
    </message>
    <message>
        <source>Mittagssonne</source>
        <translation>Mittagssonne</translation>
    </message>
    <message>
        <source>bedeckter Himmel</source>
        <translation>bedeckter Himmel</translation>
    </message>
    <message>
        <source>Nebel</source>
        <translation>Nebel</translation>
    </message>
    <message>
        <source>Blauer Himmel (Schatten)</source>
        <translation>Blauer Himmel (Schatten)</translation>
    </message>
    <message>
        <source>nördliches Himmelslicht</source>
        <translation>nördliches Himmelslicht</translation>
    </message>
    <message>
        <source>Farbtemperatur</source>
        <translation>Farbtemperatur</translation>
    </message>
    <message>
        <source>RAW WhiteBalance Temperatur Slider</source>
        <translation>Farbtemperatur in Kelvin; ein Klick auf den Farbbalken wählt sie ebenfalls.</translation>
    </message>
    <message>
        <source>RAW-Optionen</source>
        <translation>RAW-Optionen</translation>
    </message>
    <message>
        <source>RAW Optionen Groupbox</source>
        <translation>Optionen für Kamera-RAW-Dateien.</translation>
    </message>
    <message>
        <source>automatische Optimieren</source>
        <translation>automatische Optimieren</translation>
    </message>
    <message>
        <source>tooltip RAW auto-Optimize </source>
        <translation>Optimiert RAW-Aufnahmen automatisch.</translation>
    </message>
    <message>
        <source>automatische Drehung</source>
        <translation>automatische Drehung</translation>
    </message>
    <message>
        <source>RAW Exif Orientation Automatic Rotate</source>
        <translation>Dreht jedes Bild nach der Ausrichtung in seinen EXIF-Daten.</translation>
    </message>
    <message>
        <source>Entrauschen</source>
        <translation>Entrauschen</translation>
    </message>
    <message>
        <source>RAW DeNoise Groupbox</source>
        <translation>Entrauscht jedes geladene Bild.</translation>
    </message>
    <message>
        <source>Tooltip DeNoise Quality normal</source>
        <translation>Entrauschen in normaler Qualität.</translation>
    </message>
    <message>
        <source>Tooltip DeNoise Quality hoch</source>
        <translation>Entrauschen in hoher Qualität.</translation>
    </message>
    <message>
        <source>Tooltip DeNoise Quality ultra</source>
        <translation>Entrauschen in höchster Qualität.</translation>
    </message>
    <message>
        <source>RAW DeNoise Slider Schärfe</source>
        <translation>Stärke des Entrauschens.</translation>
    </message>
    <message>
        <source>dunkle Bilder stärker entrauschen</source>
        <translation>dunkle Bilder stärker entrauschen</translation>
    </message>
    <message>
        <source>RAW DeNoise dunklere Bilder</source>
        <translation>Dunkle Bilder werden stärker entrauscht.</translation>
    </message>
    <message>
        <source>Hotpixel korrigieren</source>
        <translation>Hotpixel korrigieren</translation>
    </message>
    <message>
        <source>RAW DeNoise HotPixel</source>
        <translation>Entfernt Hotpixel.</translation>
    </message>
    <message>
        <source>RAW Optimize Groupbox</source>
        <translation>Optimiert die Belichtungen der Reihe.</translation>
    </message>
    <message>
        <source>RAW Optimize Belichtung optimieren</source>
        <translation>Gleicht die Belichtungen der Reihe an.</translation>
    </message>
    <message>
        <source>dunkle Bereiche farblich optimieren</source>
        <translation>dunkle Bereiche farblich optimieren</translation>
    </message>
    <message>
        <source>RAW Optimize Darkgrey</source>
        <translation>Optimiert die Farben dunkler Bereiche.</translation>
    </message>
    <message>
        <source>Details in Lichtern extrahieren</source>
        <translation>Details in Lichtern extrahieren</translation>
    </message>
    <message>
        <source>RAW Optimize Lights</source>
        <translation>Holt Details aus den Lichtern.</translation>
    </message>
    <message>
        <source>original Sensordaten verwenden (RAW)</source>
        <translation>original Sensordaten verwenden (RAW)</translation>
    </message>
    <message>
        <source>RAW Optimize SensorData</source>
        <translation>Verwendet die unbearbeiteten Sensordaten.</translation>
    </message>
    <message>
        <source>RAW Alignment Groupbox</source>
        <translation>Richtet die Bilder der Reihe aneinander aus.</translation>
    </message>
    <message>
        <source>Tooltip Align Quality low</source>
        <translation>Schnelle Ausrichtung.</translation>
    </message>
    <message>
        <source>Tooltip Align Quality normal</source>
        <translation>Ausrichtung in normaler Qualität.</translation>
    </message>
    <message>
        <source>Tooltip Align Quality high</source>
        <translation>Ausrichtung in hoher Qualität.</translation>
    </message>
    <message>
        <source>Tooltip Align Quality Ultra</source>
        <translation>Ausrichtung in höchster Qualität.</translation>
    </message>
    <message>
        <source>RAW automatischer Beschnitt</source>
        <translation>Beschneidet ausgerichtete Bilder auf den gemeinsamen Bereich.</translation>
    </message>
    <message>
        <source>RAW tooltip Ausrichtungsartefakte reduzieren</source>
        <translation>Interpolation, die Ausrichtungsartefakte reduziert.</translation>
    </message>
    <message>
        <source>RAW Align Verschiebung</source>
        <translation>Korrigiert die Verschiebung.</translation>
    </message>
    <message>
        <source>RAW Align Rotate</source>
        <translation>Korrigiert die Kamerarotation.</translation>
    </message>
    <message>
        <source>RAW Align Zoom</source>
        <translation>Korrigiert den Kamerazoom.</translation>
    </message>
    <message>
        <source>RAW Align Ghosting/Details</source>
        <translation>Korrigiert Bewegung, Scherung und Drehung.</translation>
    </message>
    <message>
        <source>RAW Align Mikrodetails</source>
        <translation>Korrigiert Mikrodetails.</translation>
    </message>
    <message>
        <source>RAW Align Genauigkeit Slider</source>
        <translation>Genauigkeit der Ausrichtung.</translation>
    </message>
    <message>
        <source>RAW Align Suchradius Slider</source>
        <translation>Suchradius der Ausrichtung.</translation>
    </message>
    <message>
        <source>RAW genetischer Algorithmus</source>
        <translation>Sucht die Ausrichtung mit einem genetischen Algorithmus.</translation>
    </message>
    <message>
        <source>RAW DeGhost Groupbox</source>
        <translation>Korrigiert Geisterbilder bewegter Motive.</translation>
    </message>
    <message>
        <source>tooltip use local MTB</source>
        <translation>Vergleicht die Belichtungen lokal.</translation>
    </message>
    <message>
        <source>LocalMTB Method</source>
        <translation>Verfahren der lokalen Geisterbildkorrektur.</translation>
    </message>
    <message>
        <source>RAW DeGhost Slider Intensität</source>
        <translation>Intensität der Geisterbildkorrektur.</translation>
    </message>
    <message>
        <source>RAW DeGhost Slider Schärfe</source>
        <translation>Schärfe der Geisterbildkorrektur.</translation>
    </message>
    <message>
        <source>tooltip panorama checkbox</source>
        <translation>Geisterbildkorrektur für Panoramen.</translation>
    </message>
    <message>
        <source>RAW auf Standardwerte zurücksetzen</source>
        <translation>Setzt alle Optionen auf ihre Standardwerte zurück.</translation>
    </message>
    <message>
        <source>Tooltip Fenster immer anzeigen</source>
        <translation>Zeigt dieses Fenster vor jedem Laden.</translation>
    </message>
    <message>
        <source>RAW Bestätigen</source>
        <translation>Bestätigen und fortfahren.</translation>
    </message>
    <message>
        <source>RAW Hilfe</source>
        <translation>&lt;h3&gt;Bildvorbereitung&lt;/h3&gt;&lt;p&gt;Farbraum, Weißabgleich und automatische Drehung gelten für jedes Bild, das geladen wird.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>RAW Versionshinweis</source>
        <translation>&lt;p&gt;In dieser Ausgabe stehen Farbraum, Weißabgleich und die RAW-Optionen zur Wahl.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>HDRRawformatWindow</name>
    <message>
        <source>Rawformat Window</source>
        <translation>RAW-Formate</translation>
    </message>
    <message>
        <source>Rawformat Window Title</source>
        <translation>Unterstützte RAW-Formate</translation>
    </message>
    <message>
        <source>Rawformat Title</source>
        <translation>Unterstützte Kameras</translation>
    </message>
    <message>
        <source>Hersteller:</source>
        <translation>Hersteller:</translation>
    </message>
    <message>
        <source>Tooltip Hersteller wählen</source>
        <translation>Zeigt nur die Kameras des gewählten Herstellers.</translation>
    </message>
    <message>
        <source>alle Hersteller</source>
        <translation>alle Hersteller</translation>
    </message>
    <message>
        <source>im Browser öffnen</source>
        <translation>im Browser öffnen</translation>
    </message>
    <message>
        <source>Tooltip Rawformat im Browser öffnen</source>
        <translation>Speichert die angezeigte Liste als HTML-Seite und öffnet sie im Browser.</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Rawformat Window verlassen</source>
        <translation>Schließt die Liste der unterstützten Kameras.</translation>
    </message>
    <message>
        <source>Suchfilter</source>
        <translation>Suchfilter</translation>
    </message>
</context>
<context>
    <name>HDRShortcutWindow</name>
    <message>
        <source>Shortcut Window</source>
        <translation>Tastaturkürzel</translation>
    </message>
    <message>
        <source>Shortcut Window Title</source>
        <translation>Tastaturkürzel</translation>
    </message>
    <message>
        <source>im Browser öffnen</source>
        <translation>im Browser öffnen</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Tooltip im Browser öffnen</source>
        <translation>Öffnet die Liste der Tastaturkürzel im Browser.</translation>
    </message>
    <message>
        <source>Shortcut Window verlassen</source>
        <translation>Schließt die Liste der Tastaturkürzel.</translation>
    </message>
    <message>
        <source>Shortcut Title</source>
        <translation>Tastaturkürzel</translation>
    </message>
    <message>
        <source>Category [Menu]</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>Category [Other]</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Category [GeometryPainter]</source>
        <translation>Geometrie-Masken</translation>
    </message>
    <message>
        <source>Category [CropWindow]</source>
        <translation>Zuschneiden</translation>
    </message>
    <message>
        <source>KEY_PgU</source>
        <translation>Bild auf</translation>
    </message>
    <message>
        <source>KEY_PgD</source>
        <translation>Bild ab</translation>
    </message>
    <message>
        <source>KEY_Up</source>
        <translation>Pfeil hoch</translation>
    </message>
    <message>
        <source>KEY_Down</source>
        <translation>Pfeil runter</translation>
    </message>
    <message>
        <source>KEY_Left</source>
        <translation>Pfeil links</translation>
    </message>
    <message>
        <source>KEY_Right</source>
        <translation>Pfeil rechts</translation>
    </message>
    <message>
        <source>KEY_Shift</source>
        <translation>Umschalt</translation>
    </message>
    <message>
        <source>KEY_Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>KEY_Ctrl</source>
        <translation>Strg</translation>
    </message>
    <message>
        <source>KEY_Del</source>
        <translation>Entf</translation>
    </message>
    <message>
        <source>KEY_Space</source>
        <translation>Leertaste</translation>
    </message>
    <message>
        <source>KEY_Enter</source>
        <translation>Eingabe</translation>
    </message>
    <message>
        <source>KEY_Home</source>
        <translation>Pos1</translation>
    </message>
    <message>
        <source>KEY_End</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>[Menu]newprojectact</source>
        <translation>Neues Projekt</translation>
    </message>
    <message>
        <source>[Menu]openProjectAct</source>
        <translation>Projekt öffnen</translation>
    </message>
    <message>
        <source>[Menu]saveProjectAct</source>
        <translation>Projekt speichern</translation>
    </message>
    <message>
        <source>[Menu]saveProjectAsAct</source>
        <translation>Projekt speichern unter</translation>
    </message>
    <message>
        <source>[Menu]loadImageAct</source>
        <translation>Bild laden</translation>
    </message>
    <message>
        <source>[Menu]loadExposureLatitudeAct</source>
        <translation>Belichtungsreihe laden</translation>
    </message>
    <message>
        <source>[Menu]saveResultImageAct</source>
        <translation>Ergebnisbild speichern</translation>
    </message>
    <message>
        <source>[Menu]sendResultImageToAct</source>
        <translation>Ergebnisbild senden an</translation>
    </message>
    <message>
        <source>[Menu]exportExposureSeriesAct</source>
        <translation>Belichtungsreihe exportieren</translation>
    </message>
    <message>
        <source>[Menu]setUndoAct</source>
        <translation>Undopunkt setzen</translation>
    </message>
    <message>
        <source>[Menu]getUndoAct</source>
        <translation>Undopunkt holen</translation>
    </message>
    <message>
        <source>[Menu]timelineWindowAct</source>
        <translation>Zeitleiste</translation>
    </message>
    <message>
        <source>[Menu]exitAct</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>[Menu]postProcessingAct</source>
        <translation>Post-Processing</translation>
    </message>
    <message>
        <source>[Menu]rawDevelopmentAct</source>
        <translation>RAW-Entwicklung</translation>
    </message>
    <message>
        <source>[Menu]restoreDefaultWindowStateAct</source>
        <translation>Fenster zurücksetzen</translation>
    </message>
    <message>
        <source>[Menu]propertiesAct</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>[Menu]homepageAct</source>
        <translation>Homepage</translation>
    </message>
    <message>
        <source>[Menu]helpAct</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>[Menu]aboutAct</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>[Menu]showExifAct</source>
        <translation>EXIF-Informationen</translation>
    </message>
    <message>
        <source>[Menu]showHistogramMenuAct</source>
        <translation>Histogramm</translation>
    </message>
    <message>
        <source>[Menu]showFullscreenAct</source>
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>[Menu]frameColorAct</source>
        <translation>Rahmenfarbe</translation>
    </message>
    <message>
        <source>[Other]zoomIn</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>[Other]zoomOut</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>[Other]zoomActualSize</source>
        <translation>Originalgröße</translation>
    </message>
    <message>
        <source>[Other]magnifierLock</source>
        <translation>Lupe festhalten</translation>
    </message>
    <message>
        <source>[GeometryPainter]moveLeft</source>
        <translation>Nach links schieben</translation>
    </message>
    <message>
        <source>[GeometryPainter]moveRight</source>
        <translation>Nach rechts schieben</translation>
    </message>
    <message>
        <source>[GeometryPainter]moveUp</source>
        <translation>Nach oben schieben</translation>
    </message>
    <message>
        <source>[GeometryPainter]moveDown</source>
        <translation>Nach unten schieben</translation>
    </message>
    <message>
        <source>[GeometryPainter]selectPrevious</source>
        <translation>Vorherige Form wählen</translation>
    </message>
    <message>
        <source>[GeometryPainter]selectNext</source>
        <translation>Nächste Form wählen</translation>
    </message>
    <message>
        <source>[GeometryPainter]deleteSelected</source>
        <translation>Gewählte Form löschen</translation>
    </message>
    <message>
        <source>[GeometryPainter]displayNone</source>
        <translation>Keine Form zeigen</translation>
    </message>
    <message>
        <source>[GeometryPainter]displaySelected</source>
        <translation>Gewählte Form zeigen</translation>
    </message>
    <message>
        <source>[GeometryPainter]displayAll</source>
        <translation>Alle Formen zeigen</translation>
    </message>
    <message>
        <source>[CropWindow]moveLeft</source>
        <translation>Nach links schieben</translation>
    </message>
    <message>
        <source>[CropWindow]moveRight</source>
        <translation>Nach rechts schieben</translation>
    </message>
    <message>
        <source>[CropWindow]moveUp</source>
        <translation>Nach oben schieben</translation>
    </message>
    <message>
        <source>[CropWindow]moveDown</source>
        <translation>Nach unten schieben</translation>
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
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Statistic Window Title</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Statistic Exit</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>tooltip StatistikWindow verlassen</source>
        <translation>Schließt das Statistikfenster.</translation>
    </message>
</context>
<context>
    <name>HDRStyleSelectWindow</name>
    <message>
        <source>Styles...</source>
        <translation>Farbschemata...</translation>
    </message>
    <message>
        <source>Interface Stil anpassen</source>
        <translation>Interface Stil anpassen</translation>
    </message>
    <message>
        <source>Stil anpassen</source>
        <translation>Stil anpassen</translation>
    </message>
    <message>
        <source>Tooltip ColorSelectLabel</source>
        <translation>Klicken oder ziehen Sie hier, um die Grundfarbe der Oberfläche zu wählen.</translation>
    </message>
    <message>
        <source>Tooltip ColorLabel</source>
        <translation>Die gewählte Grundfarbe.</translation>
    </message>
    <message>
        <source>helles Design</source>
        <translation>helles Design</translation>
    </message>
    <message>
        <source>Tooltip helles Design</source>
        <translation>Bietet im Farbfeld helle Grundfarben an.</translation>
    </message>
    <message>
        <source>rundes Design</source>
        <translation>rundes Design</translation>
    </message>
    <message>
        <source>Tooltip rundes Design</source>
        <translation>Zeichnet Rahmen und Schaltflächen mit runden Ecken.</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>tooltip Übernehmen</source>
        <translation>Übernimmt die gewählte Farbe und Eckenform als freien Stil.</translation>
    </message>
    <message>
        <source>Verwerfen</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>tooltip Verwerfen</source>
        <translation>Schließt das Fenster, ohne etwas zu ändern.</translation>
    </message>
</context>
<context>
    <name>IExposure</name>
    <message>
        <source>Datei konnte nicht geladen werden.</source>
        <translation>Datei konnte nicht geladen werden.</translation>
    </message>
    <message>
        <source>Die Bilddatei konnte nicht neu geladen werden</source>
        <translation>Die Bilddatei konnte nicht neu geladen werden</translation>
    </message>
    <message>
        <source>Die neu geladene Bilddatei hat nicht die passene Auflösung</source>
        <translation>Die neu geladene Bilddatei hat nicht die passene Auflösung</translation>
    </message>
    <message>
        <source>Es steht nicht genug Arbeitsspeicher zur Verfügung.</source>
        <translation>Es steht nicht genug Arbeitsspeicher zur Verfügung.</translation>
    </message>
    <message>
        <source>Es steht nicht genügend Arbeitsspeicher zur Verfügung.</source>
        <translation>Es steht nicht genügend Arbeitsspeicher zur Verfügung.</translation>
    </message>
    <message>
        <source>Kritischer Fehler</source>
        <translation>Kritischer Fehler</translation>
    </message>
    <message>
        <source>Entrauschen wird berechnet</source>
        <translation>Entrauschen wird berechnet</translation>
    </message>
    <message>
        <source>Hotpixel werden entfernt</source>
        <translation>Hotpixel werden entfernt</translation>
    </message>
    <message>
        <source>Weißabgleich wird berechnet</source>
        <translation>Weißabgleich wird berechnet</translation>
    </message>
    <message>
        <source>dunkle Bereiche werden optimiert</source>
        <translation>dunkle Bereiche werden optimiert</translation>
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
        <translation>50% grau</translation>
    </message>
    <message>
        <source>50m</source>
        <translation>50m</translation>
    </message>
    <message>
        <source>Abstufungen</source>
        <translation>Abstufungen</translation>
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
        <translation>Anzahl</translation>
    </message>
    <message>
        <source>Artefakte reduzieren</source>
        <translation>Artefakte reduzieren</translation>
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
        <translation>Ausschnitte</translation>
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
        <translation>Barock Gemälde</translation>
    </message>
    <message>
        <source>Belichtung</source>
        <translation>Belichtung</translation>
    </message>
    <message>
        <source>Belichtungsfehler</source>
        <translation>Belichtungsfehler</translation>
    </message>
    <message>
        <source>Beugung</source>
        <translation>Beugung</translation>
    </message>
    <message>
        <source>BlackWhite</source>
        <translation>BlackWhite</translation>
    </message>
    <message>
        <source>Blau</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>BleachBypass</source>
        <translation>BleachBypass</translation>
    </message>
    <message>
        <source>Bleistiftzeichnung</source>
        <translation>Bleistiftzeichnung</translation>
    </message>
    <message>
        <source>Blitz</source>
        <translation>Blitz</translation>
    </message>
    <message>
        <source>Bogenminuten</source>
        <translation>Bogenminuten</translation>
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
        <translation>Brechung</translation>
    </message>
    <message>
        <source>Bubble</source>
        <translation>Bubble</translation>
    </message>
    <message>
        <source>Buntstiftzeichnung</source>
        <translation>Buntstiftzeichnung</translation>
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
        <translation>Chromatische Verschiebung</translation>
    </message>
    <message>
        <source>Chrominanz ausgleichen</source>
        <translation>Chrominanz ausgleichen</translation>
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
        <translation>Cyan-Rot</translation>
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
        <translation>Deckkraft</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Details restaurieren</source>
        <translation>Details restaurieren</translation>
    </message>
    <message>
        <source>Dichte</source>
        <translation>Dichte</translation>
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
        <translation>Drehung</translation>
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
        <translation>Energie</translation>
    </message>
    <message>
        <source>Enhance</source>
        <translation>Enhance</translation>
    </message>
    <message>
        <source>Entrauschen</source>
        <translation>Entrauschen</translation>
    </message>
    <message>
        <source>Entrauschen (Banding)</source>
        <translation>Entrauschen (Banding)</translation>
    </message>
    <message>
        <source>Entrauschen (Farbe)</source>
        <translation>Entrauschen (Farbe)</translation>
    </message>
    <message>
        <source>Entrauschen (Flächen glätten)</source>
        <translation>Entrauschen (Flächen glätten)</translation>
    </message>
    <message>
        <source>Entrauschen (Gap Fill)</source>
        <translation>Entrauschen (Gap Fill)</translation>
    </message>
    <message>
        <source>Entrauschen (Iterativ)</source>
        <translation>Entrauschen (Iterativ)</translation>
    </message>
    <message>
        <source>Entrauschen (Median)</source>
        <translation>Entrauschen (Median)</translation>
    </message>
    <message>
        <source>Entrauschen (Min-Max)</source>
        <translation>Entrauschen (Min-Max)</translation>
    </message>
    <message>
        <source>Entrauschen (Varianz)</source>
        <translation>Entrauschen (Varianz)</translation>
    </message>
    <message>
        <source>Entrauschen (soften)</source>
        <translation>Entrauschen (soften)</translation>
    </message>
    <message>
        <source>Entrauschen Farbwolken</source>
        <translation>Entrauschen Farbwolken</translation>
    </message>
    <message>
        <source>Entrauschen Luminance (HD iter)</source>
        <translation>Entrauschen Luminance (HD iter)</translation>
    </message>
    <message>
        <source>Entrauschen Luminance (HD)</source>
        <translation>Entrauschen Luminance (HD)</translation>
    </message>
    <message>
        <source>Entrauschen Luminance (UHD)</source>
        <translation>Entrauschen Luminance (UHD)</translation>
    </message>
    <message>
        <source>Erode</source>
        <translation>Erode</translation>
    </message>
    <message>
        <source>FarbOffset</source>
        <translation>FarbOffset</translation>
    </message>
    <message>
        <source>Farbabstand</source>
        <translation>Farbabstand</translation>
    </message>
    <message>
        <source>Farbbalance</source>
        <translation>Farbbalance</translation>
    </message>
    <message>
        <source>Farbe</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Farbleuchtkraft</source>
        <translation>Farbleuchtkraft</translation>
    </message>
    <message>
        <source>Farbtemperatur</source>
        <translation>Farbtemperatur</translation>
    </message>
    <message>
        <source>Farbton</source>
        <translation>Farbton</translation>
    </message>
    <message>
        <source>Farbton Sättigung Belichtung</source>
        <translation>Farbton Sättigung Belichtung</translation>
    </message>
    <message>
        <source>Farbton Weichzeichnung</source>
        <translation>Farbton Weichzeichnung</translation>
    </message>
    <message>
        <source>Feinheit</source>
        <translation>Feinheit</translation>
    </message>
    <message>
        <source>Feuer</source>
        <translation>Feuer</translation>
    </message>
    <message>
        <source>Flaggen</source>
        <translation>Flaggen</translation>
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
        <translation>Folie</translation>
    </message>
    <message>
        <source>Foto Mosaik</source>
        <translation>Foto Mosaik</translation>
    </message>
    <message>
        <source>Foto Themen-Mosaik</source>
        <translation>Foto Themen-Mosaik</translation>
    </message>
    <message>
        <source>FractalGrain</source>
        <translation>FractalGrain</translation>
    </message>
    <message>
        <source>Gamma Korrektur</source>
        <translation>Gamma Korrektur</translation>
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
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Gelb-Blau</source>
        <translation>Gelb-Blau</translation>
    </message>
    <message>
        <source>GlasStruct</source>
        <translation>GlasStruct</translation>
    </message>
    <message>
        <source>Glätten</source>
        <translation>Glätten</translation>
    </message>
    <message>
        <source>Glättung</source>
        <translation>Glättung</translation>
    </message>
    <message>
        <source>Farbtonung</source>
        <translation>Farbtonung</translation>
    </message>
    <message>
        <source>Gradationskurve</source>
        <translation>Gradationskurve</translation>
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
        <translation>Grenzwert</translation>
    </message>
    <message>
        <source>Greyscale</source>
        <translation>Greyscale</translation>
    </message>
    <message>
        <source>Größe</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Grün</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Halftone</source>
        <translation>Halftone</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>Helligkeit Kontrast Gamma</source>
        <translation>Helligkeit Kontrast Gamma</translation>
    </message>
    <message>
        <source>HighlightRecover</source>
        <translation>HighlightRecover</translation>
    </message>
    <message>
        <source>Himmel entrauschen</source>
        <translation>Himmel entrauschen</translation>
    </message>
    <message>
        <source>Himmelfarbe</source>
        <translation>Himmelfarbe</translation>
    </message>
    <message>
        <source>Himmelschärfe</source>
        <translation>Himmelschärfe</translation>
    </message>
    <message>
        <source>HistogramEqualize</source>
        <translation>HistogramEqualize</translation>
    </message>
    <message>
        <source>Horizont</source>
        <translation>Horizont</translation>
    </message>
    <message>
        <source>Horizont ausrichten</source>
        <translation>Horizont ausrichten</translation>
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
        <translation>Intensität</translation>
    </message>
    <message>
        <source>Iterationen</source>
        <translation>Iterationen</translation>
    </message>
    <message>
        <source>Kaleidoskop</source>
        <translation>Kaleidoskop</translation>
    </message>
    <message>
        <source>KernelSharpen</source>
        <translation>KernelSharpen</translation>
    </message>
    <message>
        <source>Kirlian Leuchten</source>
        <translation>Kirlian Leuchten</translation>
    </message>
    <message>
        <source>Kirlian Weichzeichnung</source>
        <translation>Kirlian Weichzeichnung</translation>
    </message>
    <message>
        <source>Kissen</source>
        <translation>Kissen</translation>
    </message>
    <message>
        <source>Kontrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>Konturen</source>
        <translation>Konturen</translation>
    </message>
    <message>
        <source>Körnung</source>
        <translation>Körnung</translation>
    </message>
    <message>
        <source>Körnung hinzufügen</source>
        <translation>Körnung hinzufügen</translation>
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
        <translation>Leuchten</translation>
    </message>
    <message>
        <source>Bleichen</source>
        <translation>Bleichen</translation>
    </message>
    <message>
        <source>Licht/Schatten anpassen</source>
        <translation>Licht/Schatten anpassen</translation>
    </message>
    <message>
        <source>Licht/Schatten färben</source>
        <translation>Licht/Schatten färben</translation>
    </message>
    <message>
        <source>Lichter</source>
        <translation>Lichter</translation>
    </message>
    <message>
        <source>Lichter abschneiden</source>
        <translation>Lichter abschneiden</translation>
    </message>
    <message>
        <source>Lichter anpassen</source>
        <translation>Lichter anpassen</translation>
    </message>
    <message>
        <source>Lichter färben</source>
        <translation>Lichter färben</translation>
    </message>
    <message>
        <source>Lichtkompression</source>
        <translation>Lichtkompression</translation>
    </message>
    <message>
        <source>Lichtquelle</source>
        <translation>Lichtquelle</translation>
    </message>
    <message>
        <source>Lichtrahmen</source>
        <translation>Lichtrahmen</translation>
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
        <translation>Linienhärte</translation>
    </message>
    <message>
        <source>Linienstärke</source>
        <translation>Linienstärke</translation>
    </message>
    <message>
        <source>Linsenkorrektur</source>
        <translation>Linsenkorrektur</translation>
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
        <translation>Luftblasen</translation>
    </message>
    <message>
        <source>LuminanceContrast</source>
        <translation>LuminanceContrast</translation>
    </message>
    <message>
        <source>Länge</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Magenta-Grün</source>
        <translation>Magenta-Grün</translation>
    </message>
    <message>
        <source>Magnet</source>
        <translation>Magnet</translation>
    </message>
    <message>
        <source>Makrodetail</source>
        <translation>Makrodetail</translation>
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
        <translation>Mask Schärfen Luminance (HD)</translation>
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
        <translation>Maskierung</translation>
    </message>
    <message>
        <source>Mikrodetail</source>
        <translation>Mikrodetail</translation>
    </message>
    <message>
        <source>Mond</source>
        <translation>Mond</translation>
    </message>
    <message>
        <source>Motiv verkleinern</source>
        <translation>Motiv verkleinern</translation>
    </message>
    <message>
        <source>Motive (Fußball)</source>
        <translation>Motive (Fußball)</translation>
    </message>
    <message>
        <source>Motive (Halloween)</source>
        <translation>Motive (Halloween)</translation>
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
        <translation>Neumond</translation>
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
        <translation>Perspektive korrigieren</translation>
    </message>
    <message>
        <source>Phase</source>
        <translation>Phase</translation>
    </message>
    <message>
        <source>Pinsel</source>
        <translation>Pinsel</translation>
    </message>
    <message>
        <source>Pinselstriche</source>
        <translation>Pinselstriche</translation>
    </message>
    <message>
        <source>Pinselzeichnung</source>
        <translation>Pinselzeichnung</translation>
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
        <translation>Polfilter</translation>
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
        <translation>Qualität</translation>
    </message>
    <message>
        <source>Rauch</source>
        <translation>Rauch</translation>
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
        <translation>Regenbogen</translation>
    </message>
    <message>
        <source>Relief</source>
        <translation>Relief</translation>
    </message>
    <message>
        <source>Richtung</source>
        <translation>Richtung</translation>
    </message>
    <message>
        <source>Rot</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Schatten</source>
        <translation>Schatten</translation>
    </message>
    <message>
        <source>Schatten abschneiden</source>
        <translation>Schatten abschneiden</translation>
    </message>
    <message>
        <source>Schatten anpassen</source>
        <translation>Schatten anpassen</translation>
    </message>
    <message>
        <source>Schatten färben</source>
        <translation>Schatten färben</translation>
    </message>
    <message>
        <source>Schichten</source>
        <translation>Schichten</translation>
    </message>
    <message>
        <source>Schnee</source>
        <translation>Schnee</translation>
    </message>
    <message>
        <source>Schraffur</source>
        <translation>Schraffur</translation>
    </message>
    <message>
        <source>Schwarzpunkt</source>
        <translation>Schwarzpunkt</translation>
    </message>
    <message>
        <source>Schärfe</source>
        <translation>Schärfe</translation>
    </message>
    <message>
        <source>Schärfen Chrominance (HD)</source>
        <translation>Schärfen Chrominance (HD)</translation>
    </message>
    <message>
        <source>Schärfen Luminance (HD)</source>
        <translation>Schärfen Luminance (HD)</translation>
    </message>
    <message>
        <source>Schärfen Luminance (UHD)</source>
        <translation>Schärfen Luminance (UHD)</translation>
    </message>
    <message>
        <source>Seifenblasen</source>
        <translation>Seifenblasen</translation>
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
        <translation>Spiegelung</translation>
    </message>
    <message>
        <source>Spiegelung links-rechts</source>
        <translation>Spiegelung links-rechts</translation>
    </message>
    <message>
        <source>Spiegelung oben-unten</source>
        <translation>Spiegelung oben-unten</translation>
    </message>
    <message>
        <source>Sternenhimmel</source>
        <translation>Sternenhimmel</translation>
    </message>
    <message>
        <source>Strecken</source>
        <translation>Strecken</translation>
    </message>
    <message>
        <source>StructureDust</source>
        <translation>StructureDust</translation>
    </message>
    <message>
        <source>Struktur (Doppelbelichtung)</source>
        <translation>Struktur (Doppelbelichtung)</translation>
    </message>
    <message>
        <source>Struktur (Feuerwerk)</source>
        <translation>Struktur (Feuerwerk)</translation>
    </message>
    <message>
        <source>Struktur (Filmrahmen)</source>
        <translation>Struktur (Filmrahmen)</translation>
    </message>
    <message>
        <source>Struktur (Glow)</source>
        <translation>Struktur (Glow)</translation>
    </message>
    <message>
        <source>Struktur (Leinen)</source>
        <translation>Struktur (Leinen)</translation>
    </message>
    <message>
        <source>Struktur (Licht)</source>
        <translation>Struktur (Licht)</translation>
    </message>
    <message>
        <source>Struktur (Metalle)</source>
        <translation>Struktur (Metalle)</translation>
    </message>
    <message>
        <source>Struktur (Papier)</source>
        <translation>Struktur (Papier)</translation>
    </message>
    <message>
        <source>Struktur (Projektion)</source>
        <translation>Struktur (Projektion)</translation>
    </message>
    <message>
        <source>Struktur (Puzzle)</source>
        <translation>Struktur (Puzzle)</translation>
    </message>
    <message>
        <source>Struktur (Risse)</source>
        <translation>Struktur (Risse)</translation>
    </message>
    <message>
        <source>Struktur (Spot)</source>
        <translation>Struktur (Spot)</translation>
    </message>
    <message>
        <source>Struktur (Stein)</source>
        <translation>Struktur (Stein)</translation>
    </message>
    <message>
        <source>Struktur (Stoffe)</source>
        <translation>Struktur (Stoffe)</translation>
    </message>
    <message>
        <source>Struktur (Tonung)</source>
        <translation>Struktur (Tonung)</translation>
    </message>
    <message>
        <source>Struktur (Vignette)</source>
        <translation>Struktur (Vignette)</translation>
    </message>
    <message>
        <source>Struktur (Wellen)</source>
        <translation>Struktur (Wellen)</translation>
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
        <translation>Stärke</translation>
    </message>
    <message>
        <source>Sättigung</source>
        <translation>Sättigung</translation>
    </message>
    <message>
        <source>Teilung</source>
        <translation>Teilung</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Temperatur</translation>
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
        <translation>Tonemapping Fattal</translation>
    </message>
    <message>
        <source>Tonemapping Gradient-Luminanz</source>
        <translation>Tonemapping Gradient-Luminanz</translation>
    </message>
    <message>
        <source>Tonemapping Konstanter Gradient</source>
        <translation>Tonemapping Konstanter Gradient</translation>
    </message>
    <message>
        <source>Tonemapping Mittelwert</source>
        <translation>Tonemapping Mittelwert</translation>
    </message>
    <message>
        <source>Tonemapping Mittelwert-Exponent</source>
        <translation>Tonemapping Mittelwert-Exponent</translation>
    </message>
    <message>
        <source>Tonemapping Mittelwert-Gradient</source>
        <translation>Tonemapping Mittelwert-Gradient</translation>
    </message>
    <message>
        <source>Tonemapping Quotient</source>
        <translation>Tonemapping Quotient</translation>
    </message>
    <message>
        <source>Tonemapping Sigmoid</source>
        <translation>Tonemapping Sigmoid</translation>
    </message>
    <message>
        <source>Tonemapping Surreal</source>
        <translation>Tonemapping Surreal</translation>
    </message>
    <message>
        <source>Tonne</source>
        <translation>Tonne</translation>
    </message>
    <message>
        <source>Tonung</source>
        <translation>Tonung</translation>
    </message>
    <message>
        <source>Tonwerte justieren</source>
        <translation>Tonwerte justieren</translation>
    </message>
    <message>
        <source>Transparenz</source>
        <translation>Transparenz</translation>
    </message>
    <message>
        <source>Trapez</source>
        <translation>Trapez</translation>
    </message>
    <message>
        <source>Trapez entzerren</source>
        <translation>Trapez entzerren</translation>
    </message>
    <message>
        <source>Twist</source>
        <translation>Twist</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Unter Wasser</source>
        <translation>Unter Wasser</translation>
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
        <translation>Verflüssigen</translation>
    </message>
    <message>
        <source>Vertikal</source>
        <translation>Vertikal</translation>
    </message>
    <message>
        <source>Verwirbeln</source>
        <translation>Verwirbeln</translation>
    </message>
    <message>
        <source>Verzerrung</source>
        <translation>Verzerrung</translation>
    </message>
    <message>
        <source>Vignette</source>
        <translation>Vignette</translation>
    </message>
    <message>
        <source>Wachsbild</source>
        <translation>Wachsbild</translation>
    </message>
    <message>
        <source>Warp</source>
        <translation>Warp</translation>
    </message>
    <message>
        <source>Wassertiefe</source>
        <translation>Wassertiefe</translation>
    </message>
    <message>
        <source>WaveDistort</source>
        <translation>WaveDistort</translation>
    </message>
    <message>
        <source>Weiche Details</source>
        <translation>Weiche Details</translation>
    </message>
    <message>
        <source>Weicher Kontrast</source>
        <translation>Weicher Kontrast</translation>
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
        <translation>Weiß</translation>
    </message>
    <message>
        <source>Weißpunkt</source>
        <translation>Weißpunkt</translation>
    </message>
    <message>
        <source>Winkel</source>
        <translation>Winkel</translation>
    </message>
    <message>
        <source>Würfel</source>
        <translation>Würfel</translation>
    </message>
    <message>
        <source>Yeartime</source>
        <translation>Yeartime</translation>
    </message>
    <message>
        <source>Zentrum</source>
        <translation>Zentrum</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Zufall</source>
        <translation>Zufall</translation>
    </message>
    <message>
        <source>abstoßen</source>
        <translation>abstoßen</translation>
    </message>
    <message>
        <source>alle</source>
        <translation>alle</translation>
    </message>
    <message>
        <source>anziehen</source>
        <translation>anziehen</translation>
    </message>
    <message>
        <source>automaticbwpoint</source>
        <translation>automaticbwpoint</translation>
    </message>
    <message>
        <source>bleichen</source>
        <translation>bleichen</translation>
    </message>
    <message>
        <source>breit</source>
        <translation>breit</translation>
    </message>
    <message>
        <source>chromatische Aberrationen korrigieren</source>
        <translation>chromatische Aberrationen korrigieren</translation>
    </message>
    <message>
        <source>dunkel</source>
        <translation>dunkel</translation>
    </message>
    <message>
        <source>dunkle Lichter</source>
        <translation>dunkle Lichter</translation>
    </message>
    <message>
        <source>dunkle Mitteltöne</source>
        <translation>dunkle Mitteltöne</translation>
    </message>
    <message>
        <source>dunkler</source>
        <translation>dunkler</translation>
    </message>
    <message>
        <source>farbig</source>
        <translation>farbig</translation>
    </message>
    <message>
        <source>farblos</source>
        <translation>farblos</translation>
    </message>
    <message>
        <source>fein</source>
        <translation>fein</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>gering</translation>
    </message>
    <message>
        <source>geringer</source>
        <translation>geringer</translation>
    </message>
    <message>
        <source>grob</source>
        <translation>grob</translation>
    </message>
    <message>
        <source>groß</source>
        <translation>groß</translation>
    </message>
    <message>
        <source>halbiert</source>
        <translation>halbiert</translation>
    </message>
    <message>
        <source>hart</source>
        <translation>hart</translation>
    </message>
    <message>
        <source>hell</source>
        <translation>hell</translation>
    </message>
    <message>
        <source>helle Lichter</source>
        <translation>helle Lichter</translation>
    </message>
    <message>
        <source>helle Mitteltöne</source>
        <translation>helle Mitteltöne</translation>
    </message>
    <message>
        <source>helle Schatten</source>
        <translation>helle Schatten</translation>
    </message>
    <message>
        <source>heller</source>
        <translation>heller</translation>
    </message>
    <message>
        <source>aus</source>
        <translation>aus</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>hoch</translation>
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
        <translation>kalt</translation>
    </message>
    <message>
        <source>kantenerhaltende Weichzeichnung</source>
        <translation>kantenerhaltende Weichzeichnung</translation>
    </message>
    <message>
        <source>klein</source>
        <translation>klein</translation>
    </message>
    <message>
        <source>kurz</source>
        <translation>kurz</translation>
    </message>
    <message>
        <source>lang</source>
        <translation>lang</translation>
    </message>
    <message>
        <source>links</source>
        <translation>links</translation>
    </message>
    <message>
        <source>links drehen</source>
        <translation>links drehen</translation>
    </message>
    <message>
        <source>manueller Schwarz/Weißpunkt</source>
        <translation>manueller Schwarz/Weißpunkt</translation>
    </message>
    <message>
        <source>manueller Weißabgleich</source>
        <translation>manueller Weißabgleich</translation>
    </message>
    <message>
        <source>niedrig</source>
        <translation>niedrig</translation>
    </message>
    <message>
        <source>oben</source>
        <translation>oben</translation>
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
        <translation>rechts</translation>
    </message>
    <message>
        <source>rechts drehen</source>
        <translation>rechts drehen</translation>
    </message>
    <message>
        <source>scharf</source>
        <translation>scharf</translation>
    </message>
    <message>
        <source>schmal</source>
        <translation>schmal</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation>schwach</translation>
    </message>
    <message>
        <source>schwarz</source>
        <translation>schwarz</translation>
    </message>
    <message>
        <source>solide</source>
        <translation>solide</translation>
    </message>
    <message>
        <source>stark</source>
        <translation>stark</translation>
    </message>
    <message>
        <source>stärker</source>
        <translation>stärker</translation>
    </message>
    <message>
        <source>tief</source>
        <translation>tief</translation>
    </message>
    <message>
        <source>tiefe Schatten</source>
        <translation>tiefe Schatten</translation>
    </message>
    <message>
        <source>tooltip AR AirBubbles Dichte</source>
        <translation>Dichte</translation>
    </message>
    <message>
        <source>tooltip AR AirBubbles Emitter</source>
        <translation>Emitter</translation>
    </message>
    <message>
        <source>tooltip AR AirBubbles Größe</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>tooltip AR AirBubbles Intensität</source>
        <translation>Intensität</translation>
    </message>
    <message>
        <source>tooltip AR AirBubbles Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>tooltip AR ColorPencilPaint Linienhärte</source>
        <translation>Linienhärte</translation>
    </message>
    <message>
        <source>tooltip AR ColorPencilPaint Linienstärke</source>
        <translation>Linienstärke</translation>
    </message>
    <message>
        <source>tooltip AR ColorPencilPaint Maskierung</source>
        <translation>Maskierung</translation>
    </message>
    <message>
        <source>tooltip AR FaultExposure Aura</source>
        <translation>Aura</translation>
    </message>
    <message>
        <source>tooltip AR FaultExposure Farbton</source>
        <translation>Farbton</translation>
    </message>
    <message>
        <source>tooltip AR FaultExposure Größe</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>tooltip AR FaultExposure Intensität</source>
        <translation>Intensität</translation>
    </message>
    <message>
        <source>tooltip AR FaultExposure Maskierung</source>
        <translation>Maskierung</translation>
    </message>
    <message>
        <source>tooltip AR FaultExposure Sättigung</source>
        <translation>Sättigung</translation>
    </message>
    <message>
        <source>tooltip AR FaultExposure Typ</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>tooltip AR FaultExposure Winkel</source>
        <translation>Winkel</translation>
    </message>
    <message>
        <source>tooltip AR Flash Aura</source>
        <translation>Stärke und Größe des Leuchtens</translation>
    </message>
    <message>
        <source>tooltip AR Flash Breite</source>
        <translation>Breite des Blitzkanals</translation>
    </message>
    <message>
        <source>tooltip AR Flash Dynamik</source>
        <translation>Wie stark der Blitz von der Linie abweicht</translation>
    </message>
    <message>
        <source>tooltip AR Flash Energie</source>
        <translation>Länge des Blitzes</translation>
    </message>
    <message>
        <source>tooltip AR Flash Farbton</source>
        <translation>Farbe des Blitzes</translation>
    </message>
    <message>
        <source>tooltip AR Flash Position</source>
        <translation>Anfang und Ende des Blitzes</translation>
    </message>
    <message>
        <source>tooltip AR Flash Teilung</source>
        <translation>Häufigkeit der Verzweigungen</translation>
    </message>
    <message>
        <source>tooltip AR Flash Variation</source>
        <translation>Wählt einen anderen Blitz</translation>
    </message>
    <message>
        <source>tooltip AR FotoMosaik Ausschnitte</source>
        <translation>Ausschnitte</translation>
    </message>
    <message>
        <source>tooltip AR FotoMosaik Feinheit</source>
        <translation>Feinheit</translation>
    </message>
    <message>
        <source>tooltip AR FotoMosaik Tonung</source>
        <translation>Tonung</translation>
    </message>
    <message>
        <source>Bubble-Tea</source>
        <translation>Bubble-Tea</translation>
    </message>
    <message>
        <source>Ausdehnung</source>
        <translation>Ausdehnung</translation>
    </message>
    <message>
        <source>Fluktuation</source>
        <translation>Fluktuation</translation>
    </message>
    <message>
        <source>Anziehung</source>
        <translation>Anziehung</translation>
    </message>
    <message>
        <source>tooltip AR Bubble Raster</source>
        <translation>Größe der Zellen, aus denen je eine Perle wird</translation>
    </message>
    <message>
        <source>tooltip AR Bubble Struktur</source>
        <translation>Wie viel vom Foto in den Perlen sichtbar bleibt</translation>
    </message>
    <message>
        <source>tooltip AR Bubble Lichtquelle</source>
        <translation>Richtung, aus der die Perlen beleuchtet werden</translation>
    </message>
    <message>
        <source>tooltip AR Ornament Länge</source>
        <translation>Länge der Punktbahnen</translation>
    </message>
    <message>
        <source>tooltip AR Ornament Radius</source>
        <translation>Größe der Punkte</translation>
    </message>
    <message>
        <source>tooltip AR Ornament Ausdehnung</source>
        <translation>Wie weit das Muster in das Bild reicht</translation>
    </message>
    <message>
        <source>tooltip AR Ornament Strahlen</source>
        <translation>Anzahl der Strahlen</translation>
    </message>
    <message>
        <source>tooltip AR Ornament Fluktuation</source>
        <translation>Wie stark die Bahnen schwingen</translation>
    </message>
    <message>
        <source>tooltip AR Ornament Anziehung</source>
        <translation>Wie stark die Bahnen zur Mitte gezogen werden</translation>
    </message>
    <message>
        <source>tooltip AR Ornament Zufall</source>
        <translation>Startwert des Musters; gleiche Werte ergeben dasselbe Ornament</translation>
    </message>
    <message>
        <source>tooltip AR Ornament Farbe</source>
        <translation>Farbe der Punkte</translation>
    </message>
    <message>
        <source>tooltip AR Halftone Größe</source>
        <translation>Abstand der Rasterpunkte</translation>
    </message>
    <message>
        <source>tooltip AR Halftone Intensität</source>
        <translation>Wie stark die Punkte abdunkeln</translation>
    </message>
    <message>
        <source>tooltip AR Halftone Schärfe</source>
        <translation>Wie stark die Punktgröße der Helligkeit folgt</translation>
    </message>
    <message>
        <source>tooltip AR Hatching Dichte</source>
        <translation>Dichte</translation>
    </message>
    <message>
        <source>tooltip AR Hatching Intensität</source>
        <translation>Intensität</translation>
    </message>
    <message>
        <source>tooltip AR Hatching Länge</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>tooltip AR Hatching Richtung</source>
        <translation>Richtung</translation>
    </message>
    <message>
        <source>tooltip AR Mandelbrot FarbOffset</source>
        <translation>FarbOffset</translation>
    </message>
    <message>
        <source>tooltip AR Mandelbrot Farbton</source>
        <translation>Farbton</translation>
    </message>
    <message>
        <source>tooltip AR Mandelbrot Iterationen</source>
        <translation>Iterationen</translation>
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
        <translation>Farbe</translation>
    </message>
    <message>
        <source>tooltip AR Moon Größe</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>tooltip AR Moon Intensität</source>
        <translation>Intensität</translation>
    </message>
    <message>
        <source>tooltip AR Moon Leuchten</source>
        <translation>Leuchten</translation>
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
        <translation>Lichtquelle</translation>
    </message>
    <message>
        <source>tooltip AR Oelbild Pinsel</source>
        <translation>Pinsel</translation>
    </message>
    <message>
        <source>tooltip AR Oelbild Relief</source>
        <translation>Relief</translation>
    </message>
    <message>
        <source>tooltip AR Oelbild Schärfe</source>
        <translation>Schärfe</translation>
    </message>
    <message>
        <source>tooltip AR Paintbrush Deckkraft</source>
        <translation>Deckkraft</translation>
    </message>
    <message>
        <source>tooltip AR Paintbrush Größe</source>
        <translation>Größe</translation>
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
        <translation>Schichten</translation>
    </message>
    <message>
        <source>tooltip AR Paintbrush Typ</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>tooltip AR Paintbrush Zufall</source>
        <translation>Zufall</translation>
    </message>
    <message>
        <source>tooltip AR Painting Pinsel</source>
        <translation>Pinsel</translation>
    </message>
    <message>
        <source>tooltip AR Painting Schärfe</source>
        <translation>Schärfe</translation>
    </message>
    <message>
        <source>tooltip AR PencilPaint Linienhärte</source>
        <translation>Linienhärte</translation>
    </message>
    <message>
        <source>tooltip AR PencilPaint Linienstärke</source>
        <translation>Linienstärke</translation>
    </message>
    <message>
        <source>tooltip AR PencilPaint Maskierung</source>
        <translation>Maskierung</translation>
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
        <translation>Transparenz</translation>
    </message>
    <message>
        <source>tooltip AR Pointilize Glättung</source>
        <translation>Wie viel jeder Bildpunkt von seiner eigenen Farbe behält</translation>
    </message>
    <message>
        <source>tooltip AR Pointilize Pinsel</source>
        <translation>Größe der Farbflecken</translation>
    </message>
    <message>
        <source>tooltip AR Popart Abstufungen</source>
        <translation>Abstufungen</translation>
    </message>
    <message>
        <source>tooltip AR Popart Anzahl</source>
        <translation>Anzahl</translation>
    </message>
    <message>
        <source>tooltip AR Popart Farbabstand</source>
        <translation>Farbabstand</translation>
    </message>
    <message>
        <source>tooltip AR Popart Farbton</source>
        <translation>Farbton</translation>
    </message>
    <message>
        <source>tooltip AR Popart Sättigung</source>
        <translation>Sättigung</translation>
    </message>
    <message>
        <source>tooltip AR Posterize Abstufungen</source>
        <translation>Abstufungen</translation>
    </message>
    <message>
        <source>tooltip AR Psycho Farbabstand</source>
        <translation>Wie stark der Farbton mit der Helligkeit wechselt</translation>
    </message>
    <message>
        <source>tooltip AR Psycho Farbton</source>
        <translation>Drehung des Farbtons</translation>
    </message>
    <message>
        <source>tooltip AR Psycho Maskierung</source>
        <translation>Stärke der Wirkung je nach Helligkeit</translation>
    </message>
    <message>
        <source>tooltip AR Psycho Sättigung</source>
        <translation>Änderung der Sättigung</translation>
    </message>
    <message>
        <source>tooltip AR Reflection Brechung</source>
        <translation>Stärke der Wellen im Wasser</translation>
    </message>
    <message>
        <source>tooltip AR Reflection Horizont</source>
        <translation>Höhe des Horizonts</translation>
    </message>
    <message>
        <source>tooltip AR Reflection Intensität</source>
        <translation>Stärke der Spiegelung</translation>
    </message>
    <message>
        <source>tooltip AR Reflection Winkel</source>
        <translation>Streckung der gespiegelten Zeilen</translation>
    </message>
    <message>
        <source>tooltip AR SinCity Farbton</source>
        <translation>Farbton</translation>
    </message>
    <message>
        <source>tooltip AR SinCity Gradationskurve</source>
        <translation>Gradationskurve</translation>
    </message>
    <message>
        <source>tooltip AR Snow Dichte</source>
        <translation>Dichte</translation>
    </message>
    <message>
        <source>tooltip AR Snow Größe</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>tooltip AR Snow Intensität</source>
        <translation>Intensität</translation>
    </message>
    <message>
        <source>tooltip AR SoapBubbles Dichte</source>
        <translation>Dichte</translation>
    </message>
    <message>
        <source>tooltip AR SoapBubbles Emitter</source>
        <translation>Emitter</translation>
    </message>
    <message>
        <source>tooltip AR SoapBubbles Größe</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>tooltip AR SoapBubbles Intensität</source>
        <translation>Intensität</translation>
    </message>
    <message>
        <source>tooltip AR SoapBubbles Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>tooltip AR Solarize Stärke</source>
        <translation>Wie oft die Helligkeit umgeklappt wird</translation>
    </message>
    <message>
        <source>tooltip AR Stars Dichte</source>
        <translation>Dichte</translation>
    </message>
    <message>
        <source>tooltip AR Stars Größe</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>tooltip AR Stars Himmelfarbe</source>
        <translation>Himmelfarbe</translation>
    </message>
    <message>
        <source>tooltip AR Stars Himmelschärfe</source>
        <translation>Himmelschärfe</translation>
    </message>
    <message>
        <source>tooltip AR Stars Horizont</source>
        <translation>Horizont</translation>
    </message>
    <message>
        <source>tooltip AR ThemeMosaik Feinheit</source>
        <translation>Feinheit</translation>
    </message>
    <message>
        <source>tooltip AR ThemeMosaik Tonung</source>
        <translation>Tonung</translation>
    </message>
    <message>
        <source>tooltip AR ThemeMosaik Typ</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>tooltip SM Mosaik Typ</source>
        <translation>Aus welchem Themenbogen die kleinen Bilder stammen</translation>
    </message>
    <message>
        <source>tooltip AR UnderWater Wassertiefe</source>
        <translation>Wassertiefe</translation>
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
        <translation>Schärfe</translation>
    </message>
    <message>
        <source>Weiches Relief</source>
        <translation>Weiches Relief</translation>
    </message>
    <message>
        <source>tooltip AR SoftRelief Radius</source>
        <translation>Größe der Reliefstruktur</translation>
    </message>
    <message>
        <source>tooltip AR SoftRelief Schärfe</source>
        <translation>Wie hart Licht und Schatten ausfallen</translation>
    </message>
    <message>
        <source>tooltip AR SoftRelief Glättung</source>
        <translation>Wie stark die Helligkeit vor dem Relief geglättet wird</translation>
    </message>
    <message>
        <source>tooltip AR SoftRelief Farbtonung</source>
        <translation>Wie stark das Bild zum Farbton hin getönt wird</translation>
    </message>
    <message>
        <source>tooltip AR SoftRelief Lichtquelle</source>
        <translation>Von wo das Licht auf das Relief fällt</translation>
    </message>
    <message>
        <source>tooltip AR SoftRelief Farbton</source>
        <translation>Farbe der Tonung</translation>
    </message>
    <message>
        <source>Gemälde</source>
        <translation>Gemälde</translation>
    </message>
    <message>
        <source>tooltip AR OilPaint Radius</source>
        <translation>Größe der Farbflächen</translation>
    </message>
    <message>
        <source>Comic-Stil</source>
        <translation>Comic-Stil</translation>
    </message>
    <message>
        <source>Solarisierung</source>
        <translation>Solarisierung</translation>
    </message>
    <message>
        <source>tooltip AR Comic Radius</source>
        <translation>Größe des Bereichs, aus dem Farbe und Kanten bestimmt werden</translation>
    </message>
    <message>
        <source>tooltip AR Comic Linienstärke</source>
        <translation>Breite der Umrisslinien</translation>
    </message>
    <message>
        <source>tooltip AR Comic Solarizing</source>
        <translation>Wie stark die Helligkeit umgeklappt wird</translation>
    </message>
    <message>
        <source>tooltip AR Comic Abstufungen</source>
        <translation>Wie viele Helligkeitsstufen bleiben</translation>
    </message>
    <message>
        <source>tooltip AR Comic Color</source>
        <translation>Farbe der Umrisslinien</translation>
    </message>
    <message>
        <source>Kreidezeichnung</source>
        <translation>Kreidezeichnung</translation>
    </message>
    <message>
        <source>Blenden</source>
        <translation>Blenden</translation>
    </message>
    <message>
        <source>tooltip AR ChalkPaint Typ</source>
        <translation>Welche Kreidestruktur verwendet wird</translation>
    </message>
    <message>
        <source>tooltip AR ChalkPaint Details</source>
        <translation>Wie viele feine Kanten Kreide bekommen</translation>
    </message>
    <message>
        <source>tooltip AR ChalkPaint Feinheit</source>
        <translation>Größe der Kreidestriche</translation>
    </message>
    <message>
        <source>tooltip AR ChalkPaint Bleichen</source>
        <translation>Farbige oder weiße Kreide</translation>
    </message>
    <message>
        <source>tooltip AR ChalkPaint Blenden</source>
        <translation>Wie stark das Foto unter der Kreide durchscheint</translation>
    </message>
    <message>
        <source>tooltip CO ChalkPaint Color</source>
        <translation>Farbe der Tafel</translation>
    </message>
    <message>
        <source>tooltip CO BalanceChroma Iterationen</source>
        <translation>Iterationen</translation>
    </message>
    <message>
        <source>tooltip CO BalanceChroma Maskierung</source>
        <translation>Maskierung</translation>
    </message>
    <message>
        <source>tooltip CO BalanceChroma Stärke</source>
        <translation>Stärke</translation>
    </message>
    <message>
        <source>tooltip CO ChromaticAberration Radius</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>tooltip CO ChromaticAberration Schärfe</source>
        <translation>Schärfe</translation>
    </message>
    <message>
        <source>tooltip CO ColorBalance Cyan-Rot</source>
        <translation>Cyan-Rot</translation>
    </message>
    <message>
        <source>tooltip CO ColorBalance Gelb-Blau</source>
        <translation>Gelb-Blau</translation>
    </message>
    <message>
        <source>tooltip CO ColorBalance Magenta-Grün</source>
        <translation>Magenta-Grün</translation>
    </message>
    <message>
        <source>tooltip CO ColorIntensity Maskierung</source>
        <translation>Maskierung</translation>
    </message>
    <message>
        <source>tooltip CO ColorIntensity Stärke</source>
        <translation>Stärke</translation>
    </message>
    <message>
        <source>tooltip CO ColorLightShadow Lichterfärben</source>
        <translation>Lichter färben</translation>
    </message>
    <message>
        <source>tooltip CO ColorLightShadow Schattenfärben</source>
        <translation>Schatten färben</translation>
    </message>
    <message>
        <source>tooltip CO ColorTemperature Maskierung</source>
        <translation>Maskierung</translation>
    </message>
    <message>
        <source>tooltip CO ColorTemperature Temperatur</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>tooltip CO HSL Belichtung</source>
        <translation>Belichtung</translation>
    </message>
    <message>
        <source>tooltip CO HSL Farbton</source>
        <translation>Farbton</translation>
    </message>
    <message>
        <source>tooltip CO HSL Maskierung</source>
        <translation>Maskierung</translation>
    </message>
    <message>
        <source>tooltip CO HSL Sättigung</source>
        <translation>Sättigung</translation>
    </message>
    <message>
        <source>tooltip CO Whitebalance Farbe</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>tooltip EH ColorClouds Maskierung</source>
        <translation>Maskierung</translation>
    </message>
    <message>
        <source>tooltip EH ColorClouds Radius</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>tooltip EH ColorClouds Stärke</source>
        <translation>Stärke</translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseBanding Intensität</source>
        <translation>Intensität</translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseBanding Maskierung</source>
        <translation>Maskierung</translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseBanding Radius</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseColor Intensität</source>
        <translation>Intensität</translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseColor Maskierung</source>
        <translation>Maskierung</translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseColor Radius</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseFlatten Intensität</source>
        <translation>Intensität</translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseFlatten Maskierung</source>
        <translation>Maskierung</translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseFlatten Radius</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseGapfill Glätten</source>
        <translation>Glätten</translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseGapfill Grenzwert</source>
        <translation>Grenzwert</translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseGapfill Iterationen</source>
        <translation>Iterationen</translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseGapfill Maskierung</source>
        <translation>Maskierung</translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseLumHD Maskierung</source>
        <translation>Maskierung</translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseLumHD Qualität</source>
        <translation>Qualität</translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseLumHD Schärfe</source>
        <translation>Schärfe</translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseLumIterHD Iterationen</source>
        <translation>Iterationen</translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseLumIterHD Maskierung</source>
        <translation>Maskierung</translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseLumIterHD Qualität</source>
        <translation>Qualität</translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseLumIterHD Schärfe</source>
        <translation>Schärfe</translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseMedian Maskierung</source>
        <translation>Maskierung</translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseMedian Schärfe</source>
        <translation>Schärfe</translation>
    </message>
    <message>
        <source>tooltip EH DitherFS Intensität</source>
        <translation>Intensität</translation>
    </message>
    <message>
        <source>tooltip EH GradientSoften Konturen</source>
        <translation>Konturen</translation>
    </message>
    <message>
        <source>tooltip EH GradientSoften Maskierung</source>
        <translation>Maskierung</translation>
    </message>
    <message>
        <source>tooltip EH GradientSoften Qualität</source>
        <translation>Qualität</translation>
    </message>
    <message>
        <source>tooltip EH GradientSoften Radius</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>tooltip EH GradientSoften Stärke</source>
        <translation>Stärke</translation>
    </message>
    <message>
        <source>tooltip EH HDLumSharpen Maskierung</source>
        <translation>Maskierung</translation>
    </message>
    <message>
        <source>tooltip EH HDLumSharpen Qualität</source>
        <translation>Qualität</translation>
    </message>
    <message>
        <source>tooltip EH HDLumSharpen Stärke</source>
        <translation>Stärke</translation>
    </message>
    <message>
        <source>tooltip GE AddFrame Zentrum</source>
        <translation>Zentrum</translation>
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
        <translation>Verzerrung</translation>
    </message>
    <message>
        <source>tooltip GE Airbag Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>tooltip GE ChromaticMove Beugung</source>
        <translation>Beugung</translation>
    </message>
    <message>
        <source>tooltip GE ChromaticMove Blau</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>tooltip GE ChromaticMove Grün</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>tooltip GE ChromaticMove Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>tooltip GE ChromaticMove Rot</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>tooltip GE HorMirror Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>tooltip GE HorMirror Richtung</source>
        <translation>Richtung</translation>
    </message>
    <message>
        <source>tooltip GE Horizon Bogenminuten</source>
        <translation>Bogenminuten</translation>
    </message>
    <message>
        <source>tooltip GE Horizon Zentrum</source>
        <translation>Zentrum</translation>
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
        <translation>Stärke</translation>
    </message>
    <message>
        <source>tooltip GE Magnet Größe</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>tooltip GE Magnet Stärke</source>
        <translation>Stärke</translation>
    </message>
    <message>
        <source>tooltip GE Magnet Zentrum</source>
        <translation>Zentrum</translation>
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
        <translation>Vertikal</translation>
    </message>
    <message>
        <source>tooltip GE Perspective Zentrum</source>
        <translation>Zentrum</translation>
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
        <translation>Winkel</translation>
    </message>
    <message>
        <source>tooltip GE Rotate Zentrum</source>
        <translation>Zentrum</translation>
    </message>
    <message>
        <source>tooltip GE Rotate Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>tooltip GE Trapez Horizontal</source>
        <translation>Trapez</translation>
    </message>
    <message>
        <source>tooltip GE Trapez StreckenHorizontal</source>
        <translation>Strecken</translation>
    </message>
    <message>
        <source>tooltip GE Trapez StreckenVertikal</source>
        <translation>Strecken</translation>
    </message>
    <message>
        <source>tooltip GE Trapez Vertikal</source>
        <translation>Trapez</translation>
    </message>
    <message>
        <source>tooltip GE Twirl Größe</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>tooltip GE Twirl Twist</source>
        <translation>Twist</translation>
    </message>
    <message>
        <source>tooltip GE Twirl Zentrum</source>
        <translation>Zentrum</translation>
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
        <translation>Richtung</translation>
    </message>
    <message>
        <source>tooltip Geometry</source>
        <translation>Bereiche, auf die der Effekt wirkt</translation>
    </message>
    <message>
        <source>tooltip LI AddGrain Glättung</source>
        <translation>Glättung</translation>
    </message>
    <message>
        <source>tooltip CO BleachBypass Stärke</source>
        <translation>Stärke</translation>
    </message>
    <message>
        <source>tooltip CO BleachBypass Entfärbung</source>
        <translation>Entfärbung</translation>
    </message>
    <message>
        <source>tooltip CO BleachBypass Maskierung</source>
        <translation>Maskierung</translation>
    </message>
    <message>
        <source>tooltip CO StyleCross Rot</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>tooltip CO StyleCross Grün</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>tooltip CO StyleCross Blau</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>tooltip CO StyleCross Helligkeit</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>tooltip CO StyleCross Körnung</source>
        <translation>Körnung</translation>
    </message>
    <message>
        <source>tooltip CO StyleCross Vignette</source>
        <translation>Vignette</translation>
    </message>
    <message>
        <source>tooltip CO StyleLomo Intensität</source>
        <translation>Intensität</translation>
    </message>
    <message>
        <source>tooltip CO StyleLomo Helligkeit</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>tooltip CO StyleLomo Körnung</source>
        <translation>Körnung</translation>
    </message>
    <message>
        <source>tooltip CO StyleLomo Zentrum</source>
        <translation>Zentrum</translation>
    </message>
    <message>
        <source>tooltip CO StyleHolga Intensität</source>
        <translation>Intensität</translation>
    </message>
    <message>
        <source>tooltip CO StyleHolga Helligkeit</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>tooltip CO StyleHolga Körnung</source>
        <translation>Körnung</translation>
    </message>
    <message>
        <source>tooltip CO StyleHolga Zentrum</source>
        <translation>Zentrum</translation>
    </message>
    <message>
        <source>tooltip CO StyleOrton Intensität</source>
        <translation>Intensität</translation>
    </message>
    <message>
        <source>tooltip CO StyleOrton Helligkeit</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>tooltip CO StyleOrton Körnung</source>
        <translation>Körnung</translation>
    </message>
    <message>
        <source>tooltip CO StyleButtercream Intensität</source>
        <translation>Intensität</translation>
    </message>
    <message>
        <source>tooltip CO StyleButtercream Helligkeit</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>tooltip CO StyleButtercream Körnung</source>
        <translation>Körnung</translation>
    </message>
    <message>
        <source>tooltip CO StyleButtercream Farbton</source>
        <translation>Farbton</translation>
    </message>
    <message>
        <source>tooltip CO StyleLowKey Intensität</source>
        <translation>Intensität</translation>
    </message>
    <message>
        <source>tooltip CO StyleLowKey Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>tooltip CO StyleLowKey Farbe</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>tooltip CO StyleLowKey Glättung</source>
        <translation>Glättung</translation>
    </message>
    <message>
        <source>tooltip CO StyleHighKey Intensität</source>
        <translation>Intensität</translation>
    </message>
    <message>
        <source>tooltip CO StyleHighKey Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>tooltip CO StyleHighKey Farbe</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>tooltip CO StyleHighKey Glättung</source>
        <translation>Glättung</translation>
    </message>
    <message>
        <source>tooltip CO StyleHighKey Bleichen</source>
        <translation>Bleichen</translation>
    </message>
    <message>
        <source>tooltip CO StyleInfrared Intensität</source>
        <translation>Intensität</translation>
    </message>
    <message>
        <source>tooltip CO StyleInfrared Helligkeit</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>tooltip CO StyleInfrared Körnung</source>
        <translation>Körnung</translation>
    </message>
    <message>
        <source>tooltip CO StyleLithPrint Intensität</source>
        <translation>Intensität</translation>
    </message>
    <message>
        <source>tooltip CO StyleLithPrint Helligkeit</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>tooltip CO StyleLithPrint Körnung</source>
        <translation>Körnung</translation>
    </message>
    <message>
        <source>tooltip CO StyleLithPrint Farbton</source>
        <translation>Farbton</translation>
    </message>
    <message>
        <source>tooltip CO StyleDragan Intensität</source>
        <translation>Intensität</translation>
    </message>
    <message>
        <source>tooltip CO StyleDragan Helligkeit</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>tooltip CO StyleDragan Detail</source>
        <translation>Detail</translation>
    </message>
    <message>
        <source>tooltip CO StyleDragan Farbe</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>tooltip CO StyleIndianSummer Intensität</source>
        <translation>Intensität</translation>
    </message>
    <message>
        <source>tooltip CO StyleIndianSummer Helligkeit</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>tooltip CO StyleIndianSummer Sättigung</source>
        <translation>Sättigung</translation>
    </message>
    <message>
        <source>tooltip CO StyleIndianSummer Körnung</source>
        <translation>Körnung</translation>
    </message>
    <message>
        <source>tooltip CO StyleIndianSummer Leuchten</source>
        <translation>Leuchten</translation>
    </message>
    <message>
        <source>tooltip LI AddGrain Körnung</source>
        <translation>Körnung</translation>
    </message>
    <message>
        <source>tooltip LI AddGrain Maskierung</source>
        <translation>Maskierung</translation>
    </message>
    <message>
        <source>tooltip LI AdjustLuminance Lichter</source>
        <translation>Lichter</translation>
    </message>
    <message>
        <source>tooltip LI AdjustLuminance Schatten</source>
        <translation>Schatten</translation>
    </message>
    <message>
        <source>tooltip LI AdjustLuminance dunkleLichter</source>
        <translation>dunkle Lichter</translation>
    </message>
    <message>
        <source>tooltip LI AdjustLuminance dunkleMitteltöne</source>
        <translation>dunkle Mitteltöne</translation>
    </message>
    <message>
        <source>tooltip LI AdjustLuminance helleLichter</source>
        <translation>helle Lichter</translation>
    </message>
    <message>
        <source>tooltip LI AdjustLuminance helleMitteltöne</source>
        <translation>helle Mitteltöne</translation>
    </message>
    <message>
        <source>tooltip LI AdjustLuminance helleSchatten</source>
        <translation>helle Schatten</translation>
    </message>
    <message>
        <source>tooltip LI AdjustLuminance tiefeSchatten</source>
        <translation>tiefe Schatten</translation>
    </message>
    <message>
        <source>tooltip LI BasicTools GammaKorrektur</source>
        <translation>Gamma Korrektur</translation>
    </message>
    <message>
        <source>tooltip LI BasicTools Helligkeit</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>tooltip LI BasicTools Kontrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>tooltip LI BasicTools Maskierung</source>
        <translation>Maskierung</translation>
    </message>
    <message>
        <source>tooltip LI GradationLagrange Gradationskurve</source>
        <translation>Gradationskurve</translation>
    </message>
    <message>
        <source>tooltip LI LightShadow Lichterabschneiden</source>
        <translation>Lichter abschneiden</translation>
    </message>
    <message>
        <source>tooltip LI LightShadow Lichteranpassen</source>
        <translation>Lichter anpassen</translation>
    </message>
    <message>
        <source>tooltip LI LightShadow Schattenabschneiden</source>
        <translation>Schatten abschneiden</translation>
    </message>
    <message>
        <source>tooltip LI LightShadow Schattenanpassen</source>
        <translation>Schatten anpassen</translation>
    </message>
    <message>
        <source>tooltip LI LocalContrast Maskierung</source>
        <translation>Maskierung</translation>
    </message>
    <message>
        <source>tooltip LI LocalContrast Radius</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>tooltip LI LocalContrast Stärke</source>
        <translation>Stärke</translation>
    </message>
    <message>
        <source>tooltip LI SoftContrast Glättung</source>
        <translation>Glättung</translation>
    </message>
    <message>
        <source>tooltip LI SoftContrast Maskierung</source>
        <translation>Maskierung</translation>
    </message>
    <message>
        <source>tooltip LI SoftContrast Stärke</source>
        <translation>Stärke</translation>
    </message>
    <message>
        <source>tooltip LI SoftDetail Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>tooltip LI SoftDetail Glättung</source>
        <translation>Glättung</translation>
    </message>
    <message>
        <source>tooltip LI SoftDetail Maskierung</source>
        <translation>Maskierung</translation>
    </message>
    <message>
        <source>tooltip LI StructureFirework Farbton</source>
        <translation>Farbton</translation>
    </message>
    <message>
        <source>tooltip LI StructureFirework Größe</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>tooltip LI StructureFirework Intensität</source>
        <translation>Intensität</translation>
    </message>
    <message>
        <source>tooltip LI StructureFirework Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>tooltip LI StructureFirework Sättigung</source>
        <translation>Sättigung</translation>
    </message>
    <message>
        <source>tooltip LI StructureFirework Typ</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>tooltip LI StructureFirework Winkel</source>
        <translation>Winkel</translation>
    </message>
    <message>
        <source>tooltip LI StructureFirework Zufall</source>
        <translation>Zufall</translation>
    </message>
    <message>
        <source>tooltip LI StructureLight Farbton</source>
        <translation>Farbton</translation>
    </message>
    <message>
        <source>tooltip LI StructureLight Intensität</source>
        <translation>Intensität</translation>
    </message>
    <message>
        <source>tooltip LI StructureLight Maskierung</source>
        <translation>Maskierung</translation>
    </message>
    <message>
        <source>tooltip LI StructureLight Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>tooltip LI StructureLight Sättigung</source>
        <translation>Sättigung</translation>
    </message>
    <message>
        <source>tooltip LI StructureLight Typ</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>tooltip LI StructureSpot Farbton</source>
        <translation>Farbton</translation>
    </message>
    <message>
        <source>tooltip LI StructureSpot Größe</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>tooltip LI StructureSpot Intensität</source>
        <translation>Intensität</translation>
    </message>
    <message>
        <source>tooltip LI StructureSpot Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>tooltip LI StructureSpot Sättigung</source>
        <translation>Sättigung</translation>
    </message>
    <message>
        <source>tooltip LI StructureSpot Typ</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>tooltip LI StructureSpot Winkel</source>
        <translation>Winkel</translation>
    </message>
    <message>
        <source>tooltip LI StructureTone Farbton</source>
        <translation>Farbton</translation>
    </message>
    <message>
        <source>tooltip LI StructureTone Intensität</source>
        <translation>Intensität</translation>
    </message>
    <message>
        <source>tooltip LI StructureTone Lichter</source>
        <translation>Lichter</translation>
    </message>
    <message>
        <source>tooltip LI StructureTone Maskierung</source>
        <translation>Maskierung</translation>
    </message>
    <message>
        <source>tooltip LI StructureTone Schatten</source>
        <translation>Schatten</translation>
    </message>
    <message>
        <source>tooltip LI StructureTone Sättigung</source>
        <translation>Sättigung</translation>
    </message>
    <message>
        <source>tooltip LI StructureTone Typ</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>tooltip LI StructureTone Winkel</source>
        <translation>Winkel</translation>
    </message>
    <message>
        <source>tooltip LI manualbwpoint Schwarzpunkt</source>
        <translation>Schwarzpunkt</translation>
    </message>
    <message>
        <source>tooltip LI manualbwpoint Weißpunkt</source>
        <translation>Weißpunkt</translation>
    </message>
    <message>
        <source>tooltip LayerEffekt Combo</source>
        <translation>Ebenenmodus und Deckkraft des Effekts</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAddFrame</source>
        <translation>Motiv verkleinern</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAddGrain</source>
        <translation>Körnung hinzufügen</translation>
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
        <translation>Tonwerte justieren</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAirBubbles</source>
        <translation>Luftblasen</translation>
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
        <translation>Chrominanz ausgleichen</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBasicTools</source>
        <translation>Helligkeit Kontrast Gamma</translation>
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
        <translation>Kreidezeichnung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChannelSmooth</source>
        <translation>ChannelSmooth</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChromaticAberration</source>
        <translation>chromatische Aberrationen korrigieren</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChromaticMove</source>
        <translation>Chromatische Verschiebung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChromaticZoom</source>
        <translation>ChromaticZoom</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorBalance</source>
        <translation>Farbbalance</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorClouds</source>
        <translation>Entrauschen Farbwolken</translation>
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
        <translation>Farbleuchtkraft</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorLightShadow</source>
        <translation>Licht/Schatten färben</translation>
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
        <translation>Buntstiftzeichnung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorSmooth</source>
        <translation>Farbton Weichzeichnung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorSolarize</source>
        <translation>Solarize</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorTemperature</source>
        <translation>Farbtemperatur</translation>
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
        <translation>Comic-Stil</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelCubify</source>
        <translation>Würfel</translation>
    </message>
    <message>
        <source>tooltip AR Cubify Size</source>
        <translation>Kantenlänge der Würfel</translation>
    </message>
    <message>
        <source>tooltip AR Cubify Transparenz</source>
        <translation>Wie viel vom Foto durch die Würfel scheint</translation>
    </message>
    <message>
        <source>tooltip AR Cubify Rand</source>
        <translation>Breite der Fugen zwischen den Würfeln</translation>
    </message>
    <message>
        <source>tooltip AR Cubify gradation</source>
        <translation>Wo die Würfel nach der Helligkeit des Fotos erscheinen</translation>
    </message>
    <message>
        <source>Rand</source>
        <translation>Rand</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDaytime</source>
        <translation>Daytime</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseAverage</source>
        <translation>Entrauschen</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseBanding</source>
        <translation>Entrauschen (Banding)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseColor</source>
        <translation>Entrauschen (Farbe)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseFlatten</source>
        <translation>Entrauschen (Flächen glätten)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseGapfill</source>
        <translation>Entrauschen (Gap Fill)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseHD</source>
        <translation>DeNoiseHD</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseIterative</source>
        <translation>Entrauschen (Iterativ)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseLumHD</source>
        <translation>Entrauschen Luminance (HD)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseLumIterHD</source>
        <translation>Entrauschen Luminance (HD iter)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseLumUHD</source>
        <translation>Entrauschen Luminance (UHD)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseMedian</source>
        <translation>Entrauschen (Median)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseMinMax</source>
        <translation>Entrauschen (Min-Max)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseRecover</source>
        <translation>Details restaurieren</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseVariance</source>
        <translation>Entrauschen (Varianz)</translation>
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
        <translation>Belichtungsfehler</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFire</source>
        <translation>Fire</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFlags</source>
        <translation>Flaggen</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFlash</source>
        <translation>Blitz entlang einer Linie</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFlattenLuminance</source>
        <translation>Helligkeit ebnen</translation>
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
        <translation>Foto Mosaik</translation>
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
        <translation>Gradationskurve</translation>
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
        <translation>Entrauschen (soften)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGreyscale</source>
        <translation>Greyscale</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHDLumSharpen</source>
        <translation>Schärfen Luminance (HD)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHDSharpen</source>
        <translation>Schärfen Chrominance (HD)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHSL</source>
        <translation>Farbton Sättigung Belichtung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHWMotiv</source>
        <translation>Motive (Halloween)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHalftone</source>
        <translation>Halftone</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHatching</source>
        <translation>Schraffur</translation>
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
        <translation>Spiegelung links-rechts</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHorizon</source>
        <translation>Horizont ausrichten</translation>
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
        <translation>kantenerhaltende Weichzeichnung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelInvSinCity</source>
        <translation>Sin City Invers</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelKaleidoskop</source>
        <translation>Kaleidoskop</translation>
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
        <translation>Linsenkorrektur</translation>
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
        <translation>Lichtrahmen</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightPaint</source>
        <translation>Lichtzeichnung</translation>
    </message>
    <message>
        <source>Lichtzeichnung</source>
        <translation>Lichtzeichnung</translation>
    </message>
    <message>
        <source>tooltip AR LightPaint Intensität</source>
        <translation>Helligkeit des Lichts an den Kanten</translation>
    </message>
    <message>
        <source>tooltip AR LightPaint Kontrast</source>
        <translation>Wie deutlich eine Kante sein muss, um zu leuchten</translation>
    </message>
    <message>
        <source>tooltip LI LightPaint Sättigung</source>
        <translation>Farbsättigung des Lichts</translation>
    </message>
    <message>
        <source>tooltip AR LightPaint Glätten</source>
        <translation>Wie weit das Leuchten um die Kanten streut</translation>
    </message>
    <message>
        <source>tooltip AR LightPaint Blenden</source>
        <translation>Wie viel vom Foto unter dem Licht bleibt</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightShadow</source>
        <translation>Licht/Schatten anpassen</translation>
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
        <translation>Mask Schärfen Luminance (HD)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskLocalContrast</source>
        <translation>MaskLocalContrast</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMoon</source>
        <translation>Mond</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMotiv</source>
        <translation>Motive (Fußball)</translation>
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
        <translation>Barock Gemälde</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelOilpaint</source>
        <translation>Gemälde</translation>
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
        <translation>Pinselstriche</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPainting</source>
        <translation>Pinselzeichnung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPencilPaint</source>
        <translation>Bleistiftzeichnung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPerspective</source>
        <translation>Perspektive korrigieren</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPlastics</source>
        <translation>Folie</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPointilize</source>
        <translation>Pointilize</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPolarLight</source>
        <translation>Polarlicht</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPolfilter</source>
        <translation>Polfilter</translation>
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
        <translation>Regen</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRedEyes</source>
        <translation>RedEyes</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelReduceFog</source>
        <translation>Nebel reduzieren</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelReflection</source>
        <translation>Wasserspiegelung unterhalb eines Horizonts</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRegenbogen</source>
        <translation>Regenbogen</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRemoveArtifacts</source>
        <translation>Artefakte reduzieren</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRotate</source>
        <translation>Drehung</translation>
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
        <translation>Himmel entrauschen</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSmoke</source>
        <translation>Smoke</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSnow</source>
        <translation>Schnee</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoapBubbles</source>
        <translation>Seifenblasen</translation>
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
        <translation>Weicher Kontrast</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftDetail</source>
        <translation>Weiche Details</translation>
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
        <translation>Weiches Relief</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStars</source>
        <translation>Sternenhimmel</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureCloth</source>
        <translation>Struktur (Stoffe)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureCrack</source>
        <translation>Struktur (Risse)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureDouble</source>
        <translation>Struktur (Doppelbelichtung)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureDust</source>
        <translation>Struktur (Staub)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureFilmframe</source>
        <translation>Struktur (Filmrahmen)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureFirework</source>
        <translation>Struktur (Feuerwerk)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureGlow</source>
        <translation>Struktur (Glow)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureLight</source>
        <translation>Struktur (Licht)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureLinen</source>
        <translation>Struktur (Leinen)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureMetal</source>
        <translation>Struktur (Metalle)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructurePaper</source>
        <translation>Struktur (Papier)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureProjection</source>
        <translation>Struktur (Projektion)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructurePuzzle</source>
        <translation>Struktur (Puzzle)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureSpot</source>
        <translation>Struktur (Spot)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureStone</source>
        <translation>Struktur (Stein)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureTone</source>
        <translation>Struktur (Tonung)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureVignette</source>
        <translation>Struktur (Vignette)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureWave</source>
        <translation>Struktur (Wellen)</translation>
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
        <translation>Tonemapping Konstanter Gradient</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMfattal</source>
        <translation>Tonemapping Fattal</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMgradlum</source>
        <translation>Tonemapping Gradient-Luminanz</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMlummeangrad</source>
        <translation>Tonemapping Mittelwert-Gradient</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMmeandiff</source>
        <translation>Tonemapping Surreal</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMmeanexp</source>
        <translation>Tonemapping Mittelwert-Exponent</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMmeanlin</source>
        <translation>Tonemapping Quotient</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMmeanlog</source>
        <translation>Tonemapping Mittelwert</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMsigmoid</source>
        <translation>Tonemapping Sigmoid</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelThemeMosaik</source>
        <translation>Foto Themen-Mosaik</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTiltColor</source>
        <translation>TiltColor</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTiltFog</source>
        <translation>Nebel</translation>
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
        <translation>Trapez entzerren</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTwirl</source>
        <translation>Verwirbeln</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelUHDLumSharpen</source>
        <translation>Schärfen Luminance (UHD)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelUnderWater</source>
        <translation>Unter Wasser</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelVeilingGlare</source>
        <translation>VeilingGlare</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelVerMirror</source>
        <translation>Spiegelung oben-unten</translation>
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
        <translation>Wachsbild</translation>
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
        <translation>manueller Weißabgleich</translation>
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
        <translation>manueller Schwarz/Weißpunkt</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelpercentbwpoint</source>
        <translation>percentbwpoint</translation>
    </message>
    <message>
        <source>tooltip SM ColorSmooth Farbton</source>
        <translation>Farbton</translation>
    </message>
    <message>
        <source>tooltip SM ColorSmooth Radius</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>tooltip SM ColorSmooth Schärfe</source>
        <translation>Schärfe</translation>
    </message>
    <message>
        <source>tooltip SM ImageSmooth Maskierung</source>
        <translation>Maskierung</translation>
    </message>
    <message>
        <source>tooltip SM ImageSmooth Radius</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>tooltip SM ImageSmooth Schärfe</source>
        <translation>Schärfe</translation>
    </message>
    <message>
        <source>tooltip TM Intensität</source>
        <translation>Intensität</translation>
    </message>
    <message>
        <source>tooltip TM Lichtkompression</source>
        <translation>Lichtkompression</translation>
    </message>
    <message>
        <source>tooltip TM Makrodetail</source>
        <translation>Makrodetail</translation>
    </message>
    <message>
        <source>tooltip TM Maskierung</source>
        <translation>Maskierung</translation>
    </message>
    <message>
        <source>tooltip TM Mikrodetail</source>
        <translation>Mikrodetail</translation>
    </message>
    <message>
        <source>tooltip TM Radius</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>unten</source>
        <translation>unten</translation>
    </message>
    <message>
        <source>viele</source>
        <translation>viele</translation>
    </message>
    <message>
        <source>warm</source>
        <translation>warm</translation>
    </message>
    <message>
        <source>weich</source>
        <translation>weich</translation>
    </message>
    <message>
        <source>weiß</source>
        <translation>weiß</translation>
    </message>
    <message>
        <source>wenige</source>
        <translation>wenige</translation>
    </message>
    <message>
        <source>zunehmend</source>
        <translation>zunehmend</translation>
    </message>
    <message>
        <source>Artefakte</source>
        <translation>Artefakte</translation>
    </message>
    <message>
        <source>Bewegungsunschärfe reduzieren</source>
        <translation>Bewegungsunschärfe reduzieren</translation>
    </message>
    <message>
        <source>Color Contrast</source>
        <translation>Farbkontrast</translation>
    </message>
    <message>
        <source>Farbkorrektur</source>
        <translation>Farbkorrektur</translation>
    </message>
    <message>
        <source>Local Contour</source>
        <translation>Lokale Kontur</translation>
    </message>
    <message>
        <source>Rauschreduktion</source>
        <translation>Rauschreduktion</translation>
    </message>
    <message>
        <source>Schärfen</source>
        <translation>Schärfen</translation>
    </message>
    <message>
        <source>Veiling Glare</source>
        <translation>Schleierblendung</translation>
    </message>
    <message>
        <source>adaptive Bildschärfe</source>
        <translation>adaptive Bildschärfe</translation>
    </message>
    <message>
        <source>tooltip EH DirSharpen Maskierung</source>
        <translation>Maskierung</translation>
    </message>
    <message>
        <source>tooltip EH DirSharpen Richtung</source>
        <translation>Richtung</translation>
    </message>
    <message>
        <source>tooltip EH DirSharpen Stärke</source>
        <translation>Stärke</translation>
    </message>
    <message>
        <source>tooltip EH GradientSharpen Artefakte</source>
        <translation>Artefakte</translation>
    </message>
    <message>
        <source>tooltip EH GradientSharpen Farbkorrektur</source>
        <translation>Farbkorrektur</translation>
    </message>
    <message>
        <source>tooltip EH GradientSharpen Glättung</source>
        <translation>Glättung</translation>
    </message>
    <message>
        <source>tooltip EH GradientSharpen Radius</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>tooltip EH GradientSharpen Rauschreduktion</source>
        <translation>Rauschreduktion</translation>
    </message>
    <message>
        <source>tooltip EH GradientSharpen Stärke</source>
        <translation>Stärke</translation>
    </message>
    <message>
        <source>tooltip EH Sharpen Maskierung</source>
        <translation>Maskierung</translation>
    </message>
    <message>
        <source>tooltip EH Sharpen Stärke</source>
        <translation>Stärke</translation>
    </message>
    <message>
        <source>tooltip LI ColorContrast Maskierung</source>
        <translation>Maskierung</translation>
    </message>
    <message>
        <source>tooltip LI ColorContrast Radius</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>tooltip LI ColorContrast Stärke</source>
        <translation>Stärke</translation>
    </message>
    <message>
        <source>tooltip LI LocalContour Maskierung</source>
        <translation>Maskierung</translation>
    </message>
    <message>
        <source>tooltip LI LocalContour Radius</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>tooltip LI LocalContour Stärke</source>
        <translation>Stärke</translation>
    </message>
    <message>
        <source>tooltip LI VeilingGlare Maskierung</source>
        <translation>Maskierung</translation>
    </message>
    <message>
        <source>tooltip LI VeilingGlare Radius</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>tooltip LI VeilingGlare Stärke</source>
        <translation>Stärke</translation>
    </message>
    <message>
        <source>viel</source>
        <translation>viel</translation>
    </message>
    <message>
        <source>wenig</source>
        <translation>wenig</translation>
    </message>
    <message>
        <source>automatischer Schwarz/Weißpunkt</source>
        <translation>automatischer Schwarz/Weißpunkt</translation>
    </message>
    <message>
        <source>Kantenverstärker</source>
        <translation>Kantenverstärker</translation>
    </message>
    <message>
        <source>Farbton Kantenverstärker</source>
        <translation>Farbton Kantenverstärker</translation>
    </message>
    <message>
        <source>künstlerischer Kantenverstärker</source>
        <translation>künstlerischer Kantenverstärker</translation>
    </message>
    <message>
        <source>Schärfen HD Gradient</source>
        <translation>Schärfen HD Gradient</translation>
    </message>
    <message>
        <source>tooltip EH Enhance Radius</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>tooltip EH Enhance Makrodetail</source>
        <translation>Makrodetail</translation>
    </message>
    <message>
        <source>tooltip EH Enhance Mikrodetail</source>
        <translation>Mikrodetail</translation>
    </message>
    <message>
        <source>tooltip EH Enhance Maskierung</source>
        <translation>Maskierung</translation>
    </message>
    <message>
        <source>tooltip EH ColorEnhance Radius</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>tooltip EH ColorEnhance Makrodetail</source>
        <translation>Makrodetail</translation>
    </message>
    <message>
        <source>tooltip EH ColorEnhance Mikrodetail</source>
        <translation>Mikrodetail</translation>
    </message>
    <message>
        <source>tooltip EH ColorEnhance Farbton</source>
        <translation>Farbton</translation>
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
        <translation>Konturen</translation>
    </message>
    <message>
        <source>tooltip EH GradientHDSharpen Stärke</source>
        <translation>Stärke</translation>
    </message>
    <message>
        <source>tooltip EH GradientHDSharpen Qualität</source>
        <translation>Qualität</translation>
    </message>
    <message>
        <source>tooltip EH GradientHDSharpen Maskierung</source>
        <translation>Maskierung</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>Detail</translation>
    </message>
    <message>
        <source>Vignettierung</source>
        <translation>Vignettierung</translation>
    </message>
    <message>
        <source>tooltip LI Vignette Intensität</source>
        <translation>Intensität</translation>
    </message>
    <message>
        <source>tooltip LI Vignette Schärfe</source>
        <translation>Schärfe</translation>
    </message>
    <message>
        <source>Seitenverhältnis</source>
        <translation>Seitenverhältnis</translation>
    </message>
    <message>
        <source>tooltip LI Vignette Seitenverhältnis</source>
        <translation>Seitenverhältnis</translation>
    </message>
    <message>
        <source>Kreis</source>
        <translation>Kreis</translation>
    </message>
    <message>
        <source>Motiv</source>
        <translation>Motiv</translation>
    </message>
    <message>
        <source>tooltip LI Vignette Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>tooltip LI Vignette Farbton</source>
        <translation>Farbton</translation>
    </message>
    <message>
        <source>Zentrum belichten</source>
        <translation>Zentrum belichten</translation>
    </message>
    <message>
        <source>Mitte</source>
        <translation>Mitte</translation>
    </message>
    <message>
        <source>tooltip LI CenterLight Mitte</source>
        <translation>Mitte</translation>
    </message>
    <message>
        <source>Ränder</source>
        <translation>Ränder</translation>
    </message>
    <message>
        <source>tooltip LI CenterLight Ränder</source>
        <translation>Ränder</translation>
    </message>
    <message>
        <source>Aspekt</source>
        <translation>Aspekt</translation>
    </message>
    <message>
        <source>tooltip LI CenterLight Aspekt</source>
        <translation>Aspekt</translation>
    </message>
    <message>
        <source>tooltip LI CenterLight Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Helligkeitsverlauf</source>
        <translation>Helligkeitsverlauf</translation>
    </message>
    <message>
        <source>tooltip LI TiltGamma Helligkeit</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>Weichheit</source>
        <translation>Weichheit</translation>
    </message>
    <message>
        <source>tooltip LI TiltGamma Weichheit</source>
        <translation>Weichheit</translation>
    </message>
    <message>
        <source>tooltip LI TiltGamma Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Farbverlauf</source>
        <translation>Farbverlauf</translation>
    </message>
    <message>
        <source>Breite</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>tooltip CO TiltColor Breite</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>tooltip CO TiltColor Intensität</source>
        <translation>Intensität</translation>
    </message>
    <message>
        <source>tooltip CO TiltColor Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>tooltip CO TiltColor Farbton</source>
        <translation>Farbton</translation>
    </message>
    <message>
        <source>Lichttuner</source>
        <translation>Lichttuner</translation>
    </message>
    <message>
        <source>tooltip LI LightTuner Radius</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>Lichtschärfe</source>
        <translation>Lichtschärfe</translation>
    </message>
    <message>
        <source>tooltip LI LightTuner Lichtschärfe</source>
        <translation>Lichtschärfe</translation>
    </message>
    <message>
        <source>tooltip LI LightTuner Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Foto-Reflektor</source>
        <translation>Foto-Reflektor</translation>
    </message>
    <message>
        <source>tooltip CO AddReflector Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>tooltip CO AddReflector Farbe</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Luminanz Kontrast</source>
        <translation>Luminanz Kontrast</translation>
    </message>
    <message>
        <source>tooltip LI LuminanceContrast Stärke</source>
        <translation>Stärke</translation>
    </message>
    <message>
        <source>tooltip LI LuminanceContrast Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>tooltip LI LuminanceContrast Helligkeit</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>tooltip LI LuminanceContrast Maskierung</source>
        <translation>Maskierung</translation>
    </message>
    <message>
        <source>Spitzlichter wiederherstellen</source>
        <translation>Spitzlichter wiederherstellen</translation>
    </message>
    <message>
        <source>tooltip LI HighlightRecover Stärke</source>
        <translation>Stärke</translation>
    </message>
    <message>
        <source>tooltip LI HighlightRecover Glättung</source>
        <translation>Glättung</translation>
    </message>
    <message>
        <source>tooltip LI HighlightRecover Kontrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>Weiche Kontur</source>
        <translation>Weiche Kontur</translation>
    </message>
    <message>
        <source>tooltip LI SoftContour Glättung</source>
        <translation>Glättung</translation>
    </message>
    <message>
        <source>tooltip LI SoftContour Stärke</source>
        <translation>Stärke</translation>
    </message>
    <message>
        <source>tooltip LI SoftContour Maskierung</source>
        <translation>Maskierung</translation>
    </message>
    <message>
        <source>Randlicht-Verteilung</source>
        <translation>Randlicht-Verteilung</translation>
    </message>
    <message>
        <source>tooltip LI SoftBorderlight Glättung</source>
        <translation>Glättung</translation>
    </message>
    <message>
        <source>tooltip LI SoftBorderlight Stärke</source>
        <translation>Stärke</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>tooltip LI SoftBorderlight Links</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Rechts</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>tooltip LI SoftBorderlight Rechts</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Oben</source>
        <translation>Oben</translation>
    </message>
    <message>
        <source>tooltip LI SoftBorderlight Oben</source>
        <translation>Oben</translation>
    </message>
    <message>
        <source>Unten</source>
        <translation>Unten</translation>
    </message>
    <message>
        <source>tooltip LI SoftBorderlight Unten</source>
        <translation>Unten</translation>
    </message>
    <message>
        <source>tooltip LI SoftBorderlight Maskierung</source>
        <translation>Maskierung</translation>
    </message>
    <message>
        <source>Chromatische Korrektur</source>
        <translation>Chromatische Korrektur</translation>
    </message>
    <message>
        <source>Beugung Grün</source>
        <translation>Beugung Grün</translation>
    </message>
    <message>
        <source>tooltip CO ChromaticZoom Beugung Grün</source>
        <translation>Beugung Grün</translation>
    </message>
    <message>
        <source>Beugung Blau</source>
        <translation>Beugung Blau</translation>
    </message>
    <message>
        <source>tooltip CO ChromaticZoom Beugung Blau</source>
        <translation>Beugung Blau</translation>
    </message>
    <message>
        <source>Beugung Rot</source>
        <translation>Beugung Rot</translation>
    </message>
    <message>
        <source>tooltip CO ChromaticZoom Beugung Rot</source>
        <translation>Beugung Rot</translation>
    </message>
    <message>
        <source>tooltip CO ChromaticZoom Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>tooltip CO ChromaticZoom Zentrum</source>
        <translation>Zentrum</translation>
    </message>
    <message>
        <source>automatischer lokaler Weißabgleich</source>
        <translation>automatischer lokaler Weißabgleich</translation>
    </message>
    <message>
        <source>tooltip CO LocalWhitebalance Radius</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>tooltip CO LocalWhitebalance Stärke</source>
        <translation>Stärke</translation>
    </message>
    <message>
        <source>Verwacklungen reduzieren</source>
        <translation>Verwacklungen reduzieren</translation>
    </message>
    <message>
        <source>Erosion</source>
        <translation>Erosion</translation>
    </message>
    <message>
        <source>Dilatation</source>
        <translation>Dilatation</translation>
    </message>
    <message>
        <source>Verwacklung</source>
        <translation>Verwacklung</translation>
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
        <translation>Größe der Verwacklung, die entfernt wird</translation>
    </message>
    <message>
        <source>tooltip EH KernelSharpen Typ</source>
        <translation>Schätzung der Unschärfe aus der Helligkeit oder aus den Kanten</translation>
    </message>
    <message>
        <source>tooltip EH KernelSharpen Stärke</source>
        <translation>Stärke</translation>
    </message>
    <message>
        <source>tooltip EH KernelSharpen Feinheit</source>
        <translation>Feinheit der Stufen</translation>
    </message>
    <message>
        <source>tooltip EH KernelSharpen Qualität</source>
        <translation>Qualität der Schätzung</translation>
    </message>
    <message>
        <source>tooltip EH KernelSharpen Artefakte</source>
        <translation>Artefakte</translation>
    </message>
    <message>
        <source>tooltip EH KernelSharpen Rauschreduktion</source>
        <translation>Rauschreduktion</translation>
    </message>
    <message>
        <source>tooltip EH Erode Qualität</source>
        <translation>Anzahl der Durchgänge</translation>
    </message>
    <message>
        <source>tooltip EH Erode Schärfe</source>
        <translation>Schärfe</translation>
    </message>
    <message>
        <source>tooltip EH Erode Maskierung</source>
        <translation>Maskierung</translation>
    </message>
    <message>
        <source>tooltip EH Dilate Qualität</source>
        <translation>Anzahl der Durchgänge</translation>
    </message>
    <message>
        <source>tooltip EH Dilate Schärfe</source>
        <translation>Schärfe</translation>
    </message>
    <message>
        <source>tooltip EH Dilate Maskierung</source>
        <translation>Maskierung</translation>
    </message>
    <message>
        <source>tooltip EH Doppler Qualität</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>tooltip EH Doppler Schärfe</source>
        <translation>Schärfe</translation>
    </message>
    <message>
        <source>tooltip EH Doppler Maskierung</source>
        <translation>Maskierung</translation>
    </message>
    <message>
        <source>Farbdynamik</source>
        <translation>Farbdynamik</translation>
    </message>
    <message>
        <source>Dynamik</source>
        <translation>Dynamik</translation>
    </message>
    <message>
        <source>tooltip CO ColorVibrance Dynamik</source>
        <translation>Dynamik</translation>
    </message>
    <message>
        <source>tooltip CO ColorVibrance Maskierung</source>
        <translation>Maskierung</translation>
    </message>
    <message>
        <source>11</source>
        <translation>11</translation>
    </message>
    <message>
        <source>nein</source>
        <translation>nein</translation>
    </message>
    <message>
        <source>ja</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>Maske glätten</source>
        <translation>Maske glätten</translation>
    </message>
    <message>
        <source>Luminanz addieren</source>
        <translation>Luminanz addieren</translation>
    </message>
    <message>
        <source>Maske invertieren</source>
        <translation>Maske invertieren</translation>
    </message>
    <message>
        <source>Maske anzeigen</source>
        <translation>Maske anzeigen</translation>
    </message>
    <message>
        <source>tooltip EH UHDLumSharpen Stärke</source>
        <translation>Stärke</translation>
    </message>
    <message>
        <source>tooltip EH UHDLumSharpen Qualität</source>
        <translation>Qualität</translation>
    </message>
    <message>
        <source>tooltip EH UHDLumSharpen Maskierung</source>
        <translation>Maskierung</translation>
    </message>
    <message>
        <source>tooltip EH HDSharpen Stärke</source>
        <translation>Stärke</translation>
    </message>
    <message>
        <source>tooltip EH HDSharpen Qualität</source>
        <translation>Qualität</translation>
    </message>
    <message>
        <source>tooltip EH HDSharpen Maskierung</source>
        <translation>Maskierung</translation>
    </message>
    <message>
        <source>tooltip EH MaskHDLumSharpen Stärke</source>
        <translation>Stärke</translation>
    </message>
    <message>
        <source>tooltip EH MaskHDLumSharpen Qualität</source>
        <translation>Qualität</translation>
    </message>
    <message>
        <source>tooltip EH MaskHDLumSharpen Maskierung</source>
        <translation>Maskierung</translation>
    </message>
    <message>
        <source>tooltip EH MaskHDLumSharpen Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>tooltip EH MaskHDLumSharpen MaskeGlätten</source>
        <translation>Maske glätten</translation>
    </message>
    <message>
        <source>tooltip EH MaskHDLumSharpen LuminanzAddieren</source>
        <translation>Luminanz addieren</translation>
    </message>
    <message>
        <source>tooltip EH MaskHDLumSharpen MaskeInvertieren</source>
        <translation>Maske invertieren</translation>
    </message>
    <message>
        <source>tooltip EH MaskHDLumSharpen MaskeAnzeigen</source>
        <translation>Maske anzeigen</translation>
    </message>
    <message>
        <source>Farbtöne anpassen</source>
        <translation>Farbtöne anpassen</translation>
    </message>
    <message>
        <source>Violett</source>
        <translation>Violett</translation>
    </message>
    <message>
        <source>Farbtöne belichten</source>
        <translation>Farbtöne belichten</translation>
    </message>
    <message>
        <source>Farbpalette</source>
        <translation>Farbpalette</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>Himmelblau</source>
        <translation>Himmelblau</translation>
    </message>
    <message>
        <source>Königsblau</source>
        <translation>Königsblau</translation>
    </message>
    <message>
        <source>Lila</source>
        <translation>Lila</translation>
    </message>
    <message>
        <source>Farbton korrigieren</source>
        <translation>Farbton korrigieren</translation>
    </message>
    <message>
        <source>Toleranz</source>
        <translation>Toleranz</translation>
    </message>
    <message>
        <source>Farbfilter</source>
        <translation>Farbfilter</translation>
    </message>
    <message>
        <source>Entfärbung</source>
        <translation>Entfärbung</translation>
    </message>
    <message>
        <source>Originalbild einblenden</source>
        <translation>Originalbild einblenden</translation>
    </message>
    <message>
        <source>invers</source>
        <translation>invers</translation>
    </message>
    <message>
        <source>tooltip CO ColorFilter Farbton</source>
        <translation>Farbton</translation>
    </message>
    <message>
        <source>tooltip CO ColorFilter Intensität</source>
        <translation>Intensität</translation>
    </message>
    <message>
        <source>tooltip CO ColorFilter Entfärbung</source>
        <translation>Entfärbung</translation>
    </message>
    <message>
        <source>tooltip CO OriginalBlend Intensität</source>
        <translation>Intensität</translation>
    </message>
    <message>
        <source>tooltip CO OriginalBlend Maskierung</source>
        <translation>Maskierung</translation>
    </message>
    <message>
        <source>tooltip CO AdjustHSL Farbton</source>
        <translation>Farbton</translation>
    </message>
    <message>
        <source>tooltip CO AdjustHSL Sättigung</source>
        <translation>Sättigung</translation>
    </message>
    <message>
        <source>tooltip CO AdjustHSL Belichtung</source>
        <translation>Belichtung</translation>
    </message>
    <message>
        <source>tooltip CO AdjustHSL Toleranz</source>
        <translation>Toleranz</translation>
    </message>
    <message>
        <source>tooltip CO HueShift Rot</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>tooltip CO HueShift Gelb</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>tooltip CO HueShift Grün</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>tooltip CO HueShift Cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>tooltip CO HueShift Blau</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>tooltip CO HueShift Violett</source>
        <translation>Violett</translation>
    </message>
    <message>
        <source>tooltip CO HueExpose Rot</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>tooltip CO HueExpose Gelb</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>tooltip CO HueExpose Grün</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>tooltip CO HueExpose Cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>tooltip CO HueExpose Blau</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>tooltip CO HueExpose Violett</source>
        <translation>Violett</translation>
    </message>
    <message>
        <source>tooltip CO ColorPalette Rot</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>tooltip CO ColorPalette Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>tooltip CO ColorPalette Gelb</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>tooltip CO ColorPalette Grün</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>tooltip CO ColorPalette Himmelblau</source>
        <translation>Himmelblau</translation>
    </message>
    <message>
        <source>tooltip CO ColorPalette Königsblau</source>
        <translation>Königsblau</translation>
    </message>
    <message>
        <source>tooltip CO ColorPalette Lila</source>
        <translation>Lila</translation>
    </message>
    <message>
        <source>tooltip CO ColorPalette Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Farbkanal Gamma</source>
        <translation>Farbkanal Gamma</translation>
    </message>
    <message>
        <source>Gamma Rotanteil</source>
        <translation>Gamma Rotanteil</translation>
    </message>
    <message>
        <source>tooltip CO GammaColor Gamma Rotanteil</source>
        <translation>Gamma des Rotkanals</translation>
    </message>
    <message>
        <source>Gamma Grünanteil</source>
        <translation>Gamma Grünanteil</translation>
    </message>
    <message>
        <source>tooltip CO GammaColor Gamma Grünanteil</source>
        <translation>Gamma des Grünkanals</translation>
    </message>
    <message>
        <source>Gamma Blauanteil</source>
        <translation>Gamma Blauanteil</translation>
    </message>
    <message>
        <source>tooltip CO GammaColor Gamma Blauanteil</source>
        <translation>Gamma des Blaukanals</translation>
    </message>
    <message>
        <source>Farbkanal Sigmoid</source>
        <translation>Farbkanal Sigmoid</translation>
    </message>
    <message>
        <source>Rotwert</source>
        <translation>Rotwert</translation>
    </message>
    <message>
        <source>tooltip CO SigmoidColor Rotwert</source>
        <translation>Helligkeit des Rotkanals</translation>
    </message>
    <message>
        <source>Grünwert</source>
        <translation>Grünwert</translation>
    </message>
    <message>
        <source>tooltip CO SigmoidColor Grünwert</source>
        <translation>Helligkeit des Grünkanals</translation>
    </message>
    <message>
        <source>Blauwert</source>
        <translation>Blauwert</translation>
    </message>
    <message>
        <source>tooltip CO SigmoidColor Blauwert</source>
        <translation>Helligkeit des Blaukanals</translation>
    </message>
    <message>
        <source>Spreizung</source>
        <translation>Spreizung</translation>
    </message>
    <message>
        <source>tooltip CO SigmoidColor Spreizung</source>
        <translation>Steilheit der S-Kurve des Kanals</translation>
    </message>
    <message>
        <source>Farbkanäle mischen</source>
        <translation>Farbkanäle mischen</translation>
    </message>
    <message>
        <source>Rot-Grün</source>
        <translation>Rot-Grün</translation>
    </message>
    <message>
        <source>tooltip CO ColorExchange Rot-Grün</source>
        <translation>Rot und Grün mischen</translation>
    </message>
    <message>
        <source>Rot-Blau</source>
        <translation>Rot-Blau</translation>
    </message>
    <message>
        <source>tooltip CO ColorExchange Rot-Blau</source>
        <translation>Rot und Blau mischen</translation>
    </message>
    <message>
        <source>Grün-Blau</source>
        <translation>Grün-Blau</translation>
    </message>
    <message>
        <source>tooltip CO ColorExchange Grün-Blau</source>
        <translation>Grün und Blau mischen</translation>
    </message>
    <message>
        <source>Sepia Tönung</source>
        <translation>Sepia Tönung</translation>
    </message>
    <message>
        <source>tooltip CO Sepia Maskierung</source>
        <translation>Maskierung</translation>
    </message>
    <message>
        <source>tooltip CO Sepia Farbton</source>
        <translation>Farbton der Tönung</translation>
    </message>
    <message>
        <source>Farbton hinzumischen</source>
        <translation>Farbton hinzumischen</translation>
    </message>
    <message>
        <source>tooltip CO ColorMix Stärke</source>
        <translation>Stärke der Beimischung</translation>
    </message>
    <message>
        <source>tooltip CO ColorMix Farbton</source>
        <translation>Beigemischter Farbton</translation>
    </message>
    <message>
        <source>Negativ</source>
        <translation>Negativ</translation>
    </message>
    <message>
        <source>graue Tinte</source>
        <translation>graue Tinte</translation>
    </message>
    <message>
        <source>Bleichung</source>
        <translation>Bleichung</translation>
    </message>
    <message>
        <source>tooltip CO ColorTint Bleichung</source>
        <translation>Bleichung zu Weiß</translation>
    </message>
    <message>
        <source>tooltip CO ColorTint Maskierung</source>
        <translation>Maskierung</translation>
    </message>
    <message>
        <source>Rote Augen</source>
        <translation>Rote Augen</translation>
    </message>
    <message>
        <source>Korrektur</source>
        <translation>Korrektur</translation>
    </message>
    <message>
        <source>tooltip AR RedEyes Korrektur</source>
        <translation>Stärke der Rote-Augen-Korrektur</translation>
    </message>
    <message>
        <source>Tageszeit</source>
        <translation>Tageszeit</translation>
    </message>
    <message>
        <source>Uhrzeit</source>
        <translation>Uhrzeit</translation>
    </message>
    <message>
        <source>tooltip AR Daytime Uhrzeit</source>
        <translation>Stunde, deren Licht das Bild erhält</translation>
    </message>
    <message>
        <source>0 Uhr</source>
        <translation>0 Uhr</translation>
    </message>
    <message>
        <source>24 Uhr</source>
        <translation>24 Uhr</translation>
    </message>
    <message>
        <source>tooltip AR Daytime Maskierung</source>
        <translation>Maskierung</translation>
    </message>
    <message>
        <source>Jahreszeit</source>
        <translation>Jahreszeit</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>tooltip AR Yeartime Tag</source>
        <translation>Tag des Jahres</translation>
    </message>
    <message>
        <source>Januar</source>
        <translation>Januar</translation>
    </message>
    <message>
        <source>Dezember</source>
        <translation>Dezember</translation>
    </message>
    <message>
        <source>C64 Farben</source>
        <translation>C64 Farben</translation>
    </message>
    <message>
        <source>Raster</source>
        <translation>Raster</translation>
    </message>
    <message>
        <source>tooltip AR C64 Raster</source>
        <translation>Größe der Farbblöcke</translation>
    </message>
    <message>
        <source>Fokus</source>
        <translation>Fokus</translation>
    </message>
    <message>
        <source>Weichzeichnung</source>
        <translation>Weichzeichnung</translation>
    </message>
    <message>
        <source>tooltip SM Focus Weichzeichnung</source>
        <translation>Stärke der Weichzeichnung außerhalb des scharfen Kreises</translation>
    </message>
    <message>
        <source>tooltip SM Focus Radius</source>
        <translation>Größe des scharfen Kreises</translation>
    </message>
    <message>
        <source>tooltip SM Focus Zentrum</source>
        <translation>Mitte des scharfen Kreises</translation>
    </message>
    <message>
        <source>Tilt Shift</source>
        <translation>Tilt Shift</translation>
    </message>
    <message>
        <source>tooltip AR TiltShift Radius</source>
        <translation>Radius der Weichzeichnung abseits der Linie</translation>
    </message>
    <message>
        <source>tooltip AR TiltShift Breite</source>
        <translation>Breite des scharfen Streifens entlang der Linie</translation>
    </message>
    <message>
        <source>tooltip AR TiltShift Farbe</source>
        <translation>Farbintensität</translation>
    </message>
    <message>
        <source>Schärfegrenze</source>
        <translation>Schärfegrenze</translation>
    </message>
    <message>
        <source>tooltip AR TiltShift Schärfegrenze</source>
        <translation>Die Linie, die scharf bleibt</translation>
    </message>
    <message>
        <source>Rahmen</source>
        <translation>Rahmen</translation>
    </message>
    <message>
        <source>Rundung</source>
        <translation>Rundung</translation>
    </message>
    <message>
        <source>tooltip AR Border Rundung</source>
        <translation>Rundung der inneren Ecken des Rahmens</translation>
    </message>
    <message>
        <source>tooltip AR Border Breite</source>
        <translation>Breite des Rahmens</translation>
    </message>
    <message>
        <source>Randfarbe</source>
        <translation>Randfarbe</translation>
    </message>
    <message>
        <source>tooltip AR Border Randfarbe</source>
        <translation>Farbe des Rahmens</translation>
    </message>
    <message>
        <source>Neon Leuchten</source>
        <translation>Neon Leuchten</translation>
    </message>
    <message>
        <source>tooltip SM NeonLight Stärke</source>
        <translation>Stärke des Leuchtens</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Basis</source>
        <translation>Basis</translation>
    </message>
    <message>
        <source>Kohäsion</source>
        <translation>Kohäsion</translation>
    </message>
    <message>
        <source>Unruhe</source>
        <translation>Unruhe</translation>
    </message>
    <message>
        <source>tooltip SM Kirlian Glättung</source>
        <translation>Glättung der Streifenrichtung</translation>
    </message>
    <message>
        <source>tooltip SM Kirlian Länge</source>
        <translation>Länge der Leuchtstreifen</translation>
    </message>
    <message>
        <source>tooltip SM Kirlian Leuchten</source>
        <translation>Helligkeit des Leuchtens</translation>
    </message>
    <message>
        <source>tooltip SM Kirlian Original</source>
        <translation>Anteil des Originalbildes</translation>
    </message>
    <message>
        <source>tooltip SM Kirlian Basis</source>
        <translation>Streifen von dunklen oder hellen Flächen aus</translation>
    </message>
    <message>
        <source>tooltip SM Kirlian Kohäsion</source>
        <translation>Wie eng die Streifen den Kanten folgen</translation>
    </message>
    <message>
        <source>tooltip SM Kirlian Unruhe</source>
        <translation>Zufällige Ablenkung der Streifen</translation>
    </message>
    <message>
        <source>tooltip SM Kirlian Farbton</source>
        <translation>Farbe, zu der die Streifen auslaufen</translation>
    </message>
    <message>
        <source>tooltip SM SoftKirlian Glättung</source>
        <translation>Glättung der Fließrichtung</translation>
    </message>
    <message>
        <source>tooltip SM SoftKirlian Länge</source>
        <translation>Länge der Fließlinien</translation>
    </message>
    <message>
        <source>tooltip SM SoftKirlian Kohäsion</source>
        <translation>Wie stark die Linien den Kanten folgen</translation>
    </message>
    <message>
        <source>tooltip SM NeonLight Weichheit</source>
        <translation>Weichheit des Leuchtens</translation>
    </message>
    <message>
        <source>Abdunkeln</source>
        <translation>Abdunkeln</translation>
    </message>
    <message>
        <source>tooltip SM NeonLight Abdunkeln</source>
        <translation>Abdunkeln des Bildes unter dem Leuchten</translation>
    </message>
    <message>
        <source>tooltip SM NeonLight Farbton</source>
        <translation>Farbe, die leuchtet</translation>
    </message>
    <message>
        <source>Gauss-Weichzeichnung</source>
        <translation>Gauss-Weichzeichnung</translation>
    </message>
    <message>
        <source>tooltip SM GaussSmooth Radius</source>
        <translation>Radius der Weichzeichnung</translation>
    </message>
    <message>
        <source>tooltip SM GaussAura Radius</source>
        <translation>Weichheit der Aura</translation>
    </message>
    <message>
        <source>tooltip SM GaussAura Intensität</source>
        <translation>Intensität der Aura</translation>
    </message>
    <message>
        <source>tooltip SM GaussAura Abdunkeln</source>
        <translation>Abdunkeln des Bildes unter der Aura</translation>
    </message>
    <message>
        <source>Farbkanal Weichzeichnung</source>
        <translation>Farbkanal Weichzeichnung</translation>
    </message>
    <message>
        <source>tooltip SM ChannelSmooth Radius</source>
        <translation>Radius der Weichzeichnung</translation>
    </message>
    <message>
        <source>Rotanteil</source>
        <translation>Rotanteil</translation>
    </message>
    <message>
        <source>tooltip SM ChannelSmooth Rotanteil</source>
        <translation>Wie stark der Rotkanal weichgezeichnet wird</translation>
    </message>
    <message>
        <source>Grünanteil</source>
        <translation>Grünanteil</translation>
    </message>
    <message>
        <source>tooltip SM ChannelSmooth Grünanteil</source>
        <translation>Wie stark der Grünkanal weichgezeichnet wird</translation>
    </message>
    <message>
        <source>Blauanteil</source>
        <translation>Blauanteil</translation>
    </message>
    <message>
        <source>tooltip SM ChannelSmooth Blauanteil</source>
        <translation>Wie stark der Blaukanal weichgezeichnet wird</translation>
    </message>
    <message>
        <source>Bildleuchten</source>
        <translation>Bildleuchten</translation>
    </message>
    <message>
        <source>tooltip SM ImageBloom Radius</source>
        <translation>Radius des Leuchtens</translation>
    </message>
    <message>
        <source>tooltip SM ImageBloom Stärke</source>
        <translation>Stärke des Leuchtens</translation>
    </message>
    <message>
        <source>tooltip SM ImageBloom Temperatur</source>
        <translation>Farbtemperatur des Leuchtens</translation>
    </message>
    <message>
        <source>tooltip SM ImageBloom Maskierung</source>
        <translation>Wirkung des Leuchtens abhängig von der Helligkeit</translation>
    </message>
    <message>
        <source>Intensives Leuchten</source>
        <translation>Intensives Leuchten</translation>
    </message>
    <message>
        <source>tooltip SM SoftRGBContrast Glättung</source>
        <translation>Glättung des Leuchtens</translation>
    </message>
    <message>
        <source>tooltip SM SoftRGBContrast Leuchten</source>
        <translation>Stärke des Leuchtens</translation>
    </message>
    <message>
        <source>tooltip SM SoftRGBContrast Maskierung</source>
        <translation>Wirkung des Leuchtens abhängig von der Helligkeit</translation>
    </message>
    <message>
        <source>Ecken</source>
        <translation>Ecken</translation>
    </message>
    <message>
        <source>tooltip AR Kaleidoskop Ecken</source>
        <translation>Anzahl der Ecken</translation>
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
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>tooltip AR Kaleidoskop Zentrum</source>
        <translation>Zentrum</translation>
    </message>
    <message>
        <source>Fraktales_Korn</source>
        <translation>Fraktales Korn</translation>
    </message>
    <message>
        <source>Analoges_Korn</source>
        <translation>Analoges Korn</translation>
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
        <translation>Zufall</translation>
    </message>
    <message>
        <source>tooltip LI FractalGrain Iterationen</source>
        <translation>Iterationen</translation>
    </message>
    <message>
        <source>tooltip LI FractalGrain Maskierung</source>
        <translation>Maskierung</translation>
    </message>
    <message>
        <source>tooltip LI AnalogGrain Typ</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>tooltip LI AnalogGrain ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>tooltip LI AnalogGrain Größe</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>tooltip LI AnalogGrain Zufall</source>
        <translation>Zufall</translation>
    </message>
    <message>
        <source>tooltip LI AnalogGrain Maskierung</source>
        <translation>Maskierung</translation>
    </message>
    <message>
        <source>tooltip LI AnalogGrain Farbton</source>
        <translation>Farbton</translation>
    </message>
    <message>
        <source>Schwarz-Weiß</source>
        <translation>Schwarz-Weiß</translation>
    </message>
    <message>
        <source>Graustufenumwandlung</source>
        <translation>Graustufenumwandlung</translation>
    </message>
    <message>
        <source>Gelbanteil</source>
        <translation>Gelbanteil</translation>
    </message>
    <message>
        <source>Cyananteil</source>
        <translation>Cyananteil</translation>
    </message>
    <message>
        <source>Violettanteil</source>
        <translation>Violettanteil</translation>
    </message>
    <message>
        <source>tooltip LI BlackWhite Radius</source>
        <translation>Größe der Umgebung, deren Helligkeit die Schwelle bestimmt</translation>
    </message>
    <message>
        <source>tooltip LI BlackWhite Weißpunkt</source>
        <translation>Anteil der Umgebung, den ein Pixel überragen muss, um weiß zu werden</translation>
    </message>
    <message>
        <source>tooltip LI BlackWhite Maskierung</source>
        <translation>Maskierung nach Helligkeit</translation>
    </message>
    <message>
        <source>tooltip LI Greyscale Rotanteil</source>
        <translation>Gewicht der Farbe Rot in der Graustufe</translation>
    </message>
    <message>
        <source>tooltip LI Greyscale Gelbanteil</source>
        <translation>Gewicht der Farbe Gelb in der Graustufe</translation>
    </message>
    <message>
        <source>tooltip LI Greyscale Grünanteil</source>
        <translation>Gewicht der Farbe Grün in der Graustufe</translation>
    </message>
    <message>
        <source>tooltip LI Greyscale Cyananteil</source>
        <translation>Gewicht der Farbe Cyan in der Graustufe</translation>
    </message>
    <message>
        <source>tooltip LI Greyscale Blauanteil</source>
        <translation>Gewicht der Farbe Blau in der Graustufe</translation>
    </message>
    <message>
        <source>tooltip LI Greyscale Violettanteil</source>
        <translation>Gewicht der Farbe Violett in der Graustufe</translation>
    </message>
    <message>
        <source>tooltip SM BokehBlur Typ</source>
        <translation>Form der Blende</translation>
    </message>
    <message>
        <source>tooltip SM BokehBlur Unschärfe</source>
        <translation>Stärke der Unschärfe</translation>
    </message>
    <message>
        <source>tooltip SM BokehBlur Winkel</source>
        <translation>Drehung der Blendenform</translation>
    </message>
    <message>
        <source>tooltip SM BokehBlur Sättigung</source>
        <translation>Farbsättigung der Unschärfe</translation>
    </message>
    <message>
        <source>tooltip SM BokehBlur Präzision</source>
        <translation>Genauigkeit der Berechnung (höher ist langsamer)</translation>
    </message>
    <message>
        <source>tooltip SM BokehBlur Leuchten</source>
        <translation>Wie stark helle Stellen die Unschärfe bestimmen</translation>
    </message>
    <message>
        <source>tooltip SM BokehLight Typ</source>
        <translation>Form der Blende</translation>
    </message>
    <message>
        <source>tooltip SM BokehLight Unschärfe</source>
        <translation>Stärke der Unschärfe</translation>
    </message>
    <message>
        <source>tooltip SM BokehLight Winkel</source>
        <translation>Drehung der Blendenform</translation>
    </message>
    <message>
        <source>tooltip SM BokehLight Sättigung</source>
        <translation>Farbsättigung der Unschärfe</translation>
    </message>
    <message>
        <source>tooltip SM BokehLight Präzision</source>
        <translation>Genauigkeit der Berechnung (höher ist langsamer)</translation>
    </message>
    <message>
        <source>tooltip SM BokehLight Leuchten</source>
        <translation>Wie stark die Lichter das Bild aufhellen</translation>
    </message>
    <message>
        <source>tooltip GE GlasStruct Struktur</source>
        <translation>Feinheit der Glasstruktur</translation>
    </message>
    <message>
        <source>tooltip GE GlasStruct Brechung</source>
        <translation>Stärke der Lichtbrechung</translation>
    </message>
    <message>
        <source>tooltip GE GlasStruct Lichtquelle</source>
        <translation>Richtung des Lichts auf der Glasscheibe</translation>
    </message>
    <message>
        <source>Unschärfe</source>
        <translation>Unschärfe</translation>
    </message>
    <message>
        <source>Präzision</source>
        <translation>Präzision</translation>
    </message>
    <message>
        <source>Struktur</source>
        <translation>Struktur</translation>
    </message>
    <message>
        <source>Helligkeit ebnen</source>
        <translation>Helligkeit ebnen</translation>
    </message>
    <message>
        <source>Nebel reduzieren</source>
        <translation>Nebel reduzieren</translation>
    </message>
    <message>
        <source>Basisfarbe</source>
        <translation>Basisfarbe</translation>
    </message>
    <message>
        <source>tooltip CO Polfilter Details</source>
        <translation>Stärke der Details und des lokalen Kontrasts</translation>
    </message>
    <message>
        <source>tooltip CO Polfilter Lichter</source>
        <translation>Helligkeit der Lichter</translation>
    </message>
    <message>
        <source>tooltip CO Polfilter Farbe</source>
        <translation>Farbsättigung der Lichter</translation>
    </message>
    <message>
        <source>tooltip LI FlattenLuminance Stärke</source>
        <translation>Stärke der Angleichung</translation>
    </message>
    <message>
        <source>tooltip LI FlattenLuminance Glättung</source>
        <translation>Glättung der angeglichenen Flächen</translation>
    </message>
    <message>
        <source>tooltip LI FlattenLuminance Helligkeit</source>
        <translation>Helligkeit der angeglichenen Flächen</translation>
    </message>
    <message>
        <source>tooltip LI FlattenLuminance Basisfarbe</source>
        <translation>Farbe, deren Helligkeit angeglichen wird</translation>
    </message>
    <message>
        <source>tooltip LI ReduceFog Stärke</source>
        <translation>Stärke der Dunstentfernung</translation>
    </message>
    <message>
        <source>Kreis-Weichzeichnung</source>
        <translation>Kreis-Weichzeichnung</translation>
    </message>
    <message>
        <source>gerichtete Weichzeichnung</source>
        <translation>gerichtete Weichzeichnung</translation>
    </message>
    <message>
        <source>Aufloesen</source>
        <translation>Auflösen</translation>
    </message>
    <message>
        <source>Wave Distort</source>
        <translation>Wellen</translation>
    </message>
    <message>
        <source>matt</source>
        <translation>matt</translation>
    </message>
    <message>
        <source>leuchtend</source>
        <translation>leuchtend</translation>
    </message>
    <message>
        <source>horizontal Frequenz</source>
        <translation>horizontale Frequenz</translation>
    </message>
    <message>
        <source>vertikal Frequenz</source>
        <translation>vertikale Frequenz</translation>
    </message>
    <message>
        <source>horizontal Amplitude</source>
        <translation>horizontale Amplitude</translation>
    </message>
    <message>
        <source>vertikal Amplitude</source>
        <translation>vertikale Amplitude</translation>
    </message>
    <message>
        <source>Wellenreflektion</source>
        <translation>Wellenreflexion</translation>
    </message>
    <message>
        <source>tooltip SM RadialBlur Länge</source>
        <translation>Länge des Kreisbogens</translation>
    </message>
    <message>
        <source>tooltip SM RadialBlur Winkel</source>
        <translation>Drehwinkel und Richtung</translation>
    </message>
    <message>
        <source>tooltip SM DirBlur Leuchten</source>
        <translation>Stärke des Leuchtens</translation>
    </message>
    <message>
        <source>tooltip SM DirBlur Richtung</source>
        <translation>Richtung und Länge der Weichzeichnung</translation>
    </message>
    <message>
        <source>tooltip SM DirBlur Maskierung</source>
        <translation>Stärke nach Helligkeit</translation>
    </message>
    <message>
        <source>tooltip SM Warp Länge</source>
        <translation>Länge der Strahlen</translation>
    </message>
    <message>
        <source>tooltip SM Warp Leuchten</source>
        <translation>Stärke des Leuchtens</translation>
    </message>
    <message>
        <source>tooltip SM Warp Zentrum</source>
        <translation>Zentrum der Zoom-Weichzeichnung</translation>
    </message>
    <message>
        <source>tooltip SM Warp Maskierung</source>
        <translation>Stärke nach Helligkeit</translation>
    </message>
    <message>
        <source>tooltip GE Dissolve Radius</source>
        <translation>Anzahl der Durchgänge</translation>
    </message>
    <message>
        <source>tooltip GE Dissolve Zufall</source>
        <translation>Ändert das Zufallsmuster</translation>
    </message>
    <message>
        <source>tooltip GE Dissolve Glättung</source>
        <translation>Anteil der eigenen Farbe je Durchgang</translation>
    </message>
    <message>
        <source>tooltip AR WaveDistort FrequenzH</source>
        <translation>Wellen über die Bildbreite</translation>
    </message>
    <message>
        <source>tooltip AR WaveDistort FrequenzV</source>
        <translation>Wellen über die Bildhöhe</translation>
    </message>
    <message>
        <source>tooltip AR WaveDistort AmplitudeH</source>
        <translation>Horizontale Auslenkung</translation>
    </message>
    <message>
        <source>tooltip AR WaveDistort AmplitudeV</source>
        <translation>Vertikale Auslenkung</translation>
    </message>
    <message>
        <source>tooltip AR WaveDistort Zoom</source>
        <translation>Vergrößerung um die Bildmitte</translation>
    </message>
    <message>
        <source>tooltip AR WaveDistort Wellenreflektion</source>
        <translation>Aufhellung durch Lichtreflexe nach Helligkeit</translation>
    </message>
    <message>
        <source>tooltip SM FluidKirlian Glättung</source>
        <translation>Wie stark das Richtungsfeld geglättet wird</translation>
    </message>
    <message>
        <source>tooltip SM FluidKirlian Länge</source>
        <translation>Wie weit jeder Punkt Farbe von oben sammelt</translation>
    </message>
    <message>
        <source>tooltip SM FluidKirlian Kohäsion</source>
        <translation>Wie stark die Linien den Kanten folgen</translation>
    </message>
    <message>
        <source>tooltip AR Smoke Glättung</source>
        <translation>Wie stark das Richtungsfeld geglättet wird</translation>
    </message>
    <message>
        <source>LEER</source>
        <translation>LEER</translation>
    </message>
    <message>
        <source>tooltip AR Smoke LEER</source>
        <translation>Ohne Wirkung</translation>
    </message>
    <message>
        <source>tooltip AR Smoke Dichte</source>
        <translation>Wie dicht der Rauch wird</translation>
    </message>
    <message>
        <source>Wind</source>
        <translation>Wind</translation>
    </message>
    <message>
        <source>tooltip AR Smoke Wind</source>
        <translation>Seitliche Drift des Rauchs</translation>
    </message>
    <message>
        <source>tooltip AR Smoke Kohäsion</source>
        <translation>Wie stark der Rauch den Kanten folgt</translation>
    </message>
    <message>
        <source>Wirbel</source>
        <translation>Wirbel</translation>
    </message>
    <message>
        <source>tooltip AR Smoke Wirbel</source>
        <translation>Wie stark der Rauch wirbelt</translation>
    </message>
    <message>
        <source>tooltip AR Smoke Variation</source>
        <translation>Wählt eine andere Wirbelform</translation>
    </message>
    <message>
        <source>tooltip AR Smoke Farbton</source>
        <translation>Farbe des Rauchs</translation>
    </message>
    <message>
        <source>Flammen</source>
        <translation>Flammen</translation>
    </message>
    <message>
        <source>tooltip AR Fire Flammen</source>
        <translation>Größe der Flammen</translation>
    </message>
    <message>
        <source>tooltip AR Fire Länge</source>
        <translation>Länge der Flammen</translation>
    </message>
    <message>
        <source>Hitze</source>
        <translation>Hitze</translation>
    </message>
    <message>
        <source>tooltip AR Fire Hitze</source>
        <translation>Helligkeit der Flammen</translation>
    </message>
    <message>
        <source>heiß</source>
        <translation>heiß</translation>
    </message>
    <message>
        <source>tooltip AR Fire Aura</source>
        <translation>Anteil des weichen Scheins um die Flammen</translation>
    </message>
    <message>
        <source>tooltip AR Fire Wind</source>
        <translation>Seitliche Drift der Flammen</translation>
    </message>
    <message>
        <source>tooltip AR Fire Kohäsion</source>
        <translation>Wie stark die Flammen den Kanten folgen</translation>
    </message>
    <message>
        <source>tooltip AR Fire LEER</source>
        <translation>Ohne Wirkung</translation>
    </message>
    <message>
        <source>tooltip AR Fire Farbton</source>
        <translation>Farbe der Flammen</translation>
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
        <translation>Umranden</translation>
    </message>
    <message>
        <source>Auflösen</source>
        <translation>Auflösen</translation>
    </message>
    <message>
        <source>tooltip AR Polygonize Radius</source>
        <translation>Radius der Kantensuche</translation>
    </message>
    <message>
        <source>tooltip AR Polygonize Feinheit</source>
        <translation>Feinheit des Polygonnetzes</translation>
    </message>
    <message>
        <source>tooltip AR Polygonize Relief</source>
        <translation>Relief</translation>
    </message>
    <message>
        <source>tooltip AR Polygonize Ecken</source>
        <translation>Ecken je Polygon: Dreiecke oder Vierecke</translation>
    </message>
    <message>
        <source>tooltip AR Polygonize Umranden</source>
        <translation>Stärke der Umrandung</translation>
    </message>
    <message>
        <source>tooltip AR Polygonize Struktur</source>
        <translation>Struktur des Bildes in den Flächen</translation>
    </message>
    <message>
        <source>tooltip AR Polygonize Auflösen</source>
        <translation>Ähnliche Polygone verschmelzen</translation>
    </message>
    <message>
        <source>tooltip AR Polygonize Randfarbe</source>
        <translation>Farbe der Umrandung</translation>
    </message>
    <message>
        <source>Polarlicht</source>
        <translation>Polarlicht</translation>
    </message>
    <message>
        <source>Regen</source>
        <translation>Regen</translation>
    </message>
    <message>
        <source>Höhe</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>Variante</source>
        <translation>Variante</translation>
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
        <translation>Helligkeit des Polarlichts</translation>
    </message>
    <message>
        <source>tooltip AR PolarLight Höhe</source>
        <translation>Höhe des Lichtvorhangs</translation>
    </message>
    <message>
        <source>tooltip AR PolarLight Fluktuation</source>
        <translation>Wie stark der Vorhang schwankt und sich wellt</translation>
    </message>
    <message>
        <source>tooltip AR PolarLight Variante</source>
        <translation>Jeder Wert gibt eine andere Form des Vorhangs</translation>
    </message>
    <message>
        <source>tooltip AR PolarLight Position</source>
        <translation>Linie, an der der Lichtvorhang hängt</translation>
    </message>
    <message>
        <source>tooltip AR PolarLight Farbton</source>
        <translation>Farbe des Lichts</translation>
    </message>
    <message>
        <source>tooltip AR Rain Dichte</source>
        <translation>Anzahl der Regentropfen</translation>
    </message>
    <message>
        <source>tooltip AR Rain Länge</source>
        <translation>Länge der Regenstreifen</translation>
    </message>
    <message>
        <source>tooltip AR Rain Richtung</source>
        <translation>Neigung der Streifen nach links oder rechts</translation>
    </message>
    <message>
        <source>tooltip AR Rain Transparenz</source>
        <translation>Durchsichtigkeit der Regenstreifen</translation>
    </message>
    <message>
        <source>Linsenreflexion</source>
        <translation>Linsenreflexion</translation>
    </message>
    <message>
        <source>Lichtschein</source>
        <translation>Lichtschein</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Strahlen</source>
        <translation>Strahlen</translation>
    </message>
    <message>
        <source>Raute</source>
        <translation>Raute</translation>
    </message>
    <message>
        <source>Rechteck</source>
        <translation>Rechteck</translation>
    </message>
    <message>
        <source>50</source>
        <translation>50</translation>
    </message>
    <message>
        <source>Bogen links</source>
        <translation>Bogen links</translation>
    </message>
    <message>
        <source>Bogen rechts</source>
        <translation>Bogen rechts</translation>
    </message>
    <message>
        <source>tooltip AR LensFlare Intensität</source>
        <translation>Helligkeit der Linsenreflexion</translation>
    </message>
    <message>
        <source>tooltip AR LensFlare Größe</source>
        <translation>Größe der Linsenreflexion</translation>
    </message>
    <message>
        <source>tooltip AR LensFlare Form</source>
        <translation>Form der Lichtflecken, von der Raute über den Kreis zum Rechteck</translation>
    </message>
    <message>
        <source>tooltip AR LensFlare Strahlen</source>
        <translation>Anzahl der Strahlen um die Lichtquelle</translation>
    </message>
    <message>
        <source>tooltip AR LensFlare Stärke</source>
        <translation>Stärke der Strahlen</translation>
    </message>
    <message>
        <source>tooltip AR LensFlare Lichtquelle</source>
        <translation>Lage der Lichtquelle im Bild</translation>
    </message>
    <message>
        <source>tooltip AR LensFlare Farbton</source>
        <translation>Farbe des Lichts</translation>
    </message>
    <message>
        <source>tooltip AR LensGlow Intensität</source>
        <translation>Helligkeit des Lichtscheins</translation>
    </message>
    <message>
        <source>tooltip AR LensGlow Größe</source>
        <translation>Größe des Lichtscheins</translation>
    </message>
    <message>
        <source>tooltip AR LensGlow Form</source>
        <translation>Form der Lichtflecken, von der Raute über den Kreis zum Rechteck</translation>
    </message>
    <message>
        <source>tooltip AR LensGlow Strahlen</source>
        <translation>Anzahl der Strahlen um die Lichtquelle</translation>
    </message>
    <message>
        <source>tooltip AR LensGlow Stärke</source>
        <translation>Stärke der Strahlen</translation>
    </message>
    <message>
        <source>tooltip AR LensGlow Lichtquelle</source>
        <translation>Lage der Lichtquelle im Bild</translation>
    </message>
    <message>
        <source>tooltip AR LensGlow Farbton</source>
        <translation>Farbe des Lichts</translation>
    </message>
    <message>
        <source>tooltip AR Regenbogen Intensität</source>
        <translation>Helligkeit des Regenbogens</translation>
    </message>
    <message>
        <source>tooltip AR Regenbogen Radius</source>
        <translation>Radius des Bogens</translation>
    </message>
    <message>
        <source>tooltip AR Regenbogen Breite</source>
        <translation>Breite des farbigen Bandes</translation>
    </message>
    <message>
        <source>tooltip AR Regenbogen Bogen links</source>
        <translation>Wo der Bogen links beginnt</translation>
    </message>
    <message>
        <source>tooltip AR Regenbogen Bogen rechts</source>
        <translation>Wo der Bogen rechts endet</translation>
    </message>
    <message>
        <source>tooltip AR Regenbogen Position</source>
        <translation>Lage des Bogens; sein Mittelpunkt liegt darunter</translation>
    </message>
    <message>
        <source>tooltip CO HWMotiv Typ</source>
        <translation>Welches Halloween-Motiv über das Bild gelegt wird</translation>
    </message>
    <message>
        <source>tooltip CO HWMotiv Intensität</source>
        <translation>Wie stark das Motiv das Bild abdunkelt</translation>
    </message>
    <message>
        <source>tooltip CO Motiv Typ</source>
        <translation>Welches Fußball-Motiv über das Bild gelegt wird</translation>
    </message>
    <message>
        <source>tooltip CO Motiv Intensität</source>
        <translation>Wie stark das Motiv das Bild abdunkelt</translation>
    </message>
    <message>
        <source>tooltip CO Flags Typ</source>
        <translation>Welche Flagge über das Bild gelegt wird</translation>
    </message>
    <message>
        <source>tooltip CO Flags Intensität</source>
        <translation>Wie stark die Flagge in das Bild gemischt wird</translation>
    </message>
    <message>
        <source>tooltip AR StructureFilmframe Typ</source>
        <translation>Welcher Filmrahmen über das Bild gelegt wird</translation>
    </message>
    <message>
        <source>tooltip AR StructureFilmframe Intensität</source>
        <translation>Wie deutlich der Filmrahmen zu sehen ist</translation>
    </message>
    <message>
        <source>tooltip AR StructurePuzzle Typ</source>
        <translation>Welche Struktur eingeprägt wird</translation>
    </message>
    <message>
        <source>tooltip AR StructurePuzzle Feinheit</source>
        <translation>Wie fein die Struktur über das Bild wiederholt wird</translation>
    </message>
    <message>
        <source>tooltip AR StructurePuzzle Prägung</source>
        <translation>Wie stark die Struktur eingeprägt wird</translation>
    </message>
    <message>
        <source>tooltip AR StructurePuzzle Lichtquelle</source>
        <translation>Von wo das Licht auf die Struktur fällt</translation>
    </message>
    <message>
        <source>tooltip AR StructureWave Typ</source>
        <translation>Welche Struktur eingeprägt wird</translation>
    </message>
    <message>
        <source>tooltip AR StructureWave Prägung</source>
        <translation>Wie stark die Struktur eingeprägt wird</translation>
    </message>
    <message>
        <source>tooltip AR StructureWave Unschärfe</source>
        <translation>Wie weit die Struktur die Bildpunkte verschiebt</translation>
    </message>
    <message>
        <source>tooltip AR StructureWave Lichtquelle</source>
        <translation>Von wo das Licht auf die Struktur fällt</translation>
    </message>
    <message>
        <source>tooltip AR StructureMetal Typ</source>
        <translation>Welche Struktur eingeprägt wird</translation>
    </message>
    <message>
        <source>tooltip AR StructureMetal Feinheit</source>
        <translation>Wie fein die Struktur über das Bild wiederholt wird</translation>
    </message>
    <message>
        <source>tooltip AR StructureMetal Prägung</source>
        <translation>Wie stark die Struktur eingeprägt wird</translation>
    </message>
    <message>
        <source>tooltip AR StructureMetal Unschärfe</source>
        <translation>Wie weit die Struktur die Bildpunkte verschiebt</translation>
    </message>
    <message>
        <source>tooltip AR StructureMetal Lichtquelle</source>
        <translation>Von wo das Licht auf die Struktur fällt</translation>
    </message>
    <message>
        <source>tooltip AR StructurePaper Typ</source>
        <translation>Welche Struktur eingeprägt wird</translation>
    </message>
    <message>
        <source>tooltip AR StructurePaper Feinheit</source>
        <translation>Wie fein die Struktur über das Bild wiederholt wird</translation>
    </message>
    <message>
        <source>tooltip AR StructurePaper Prägung</source>
        <translation>Wie stark die Struktur eingeprägt wird</translation>
    </message>
    <message>
        <source>tooltip AR StructurePaper Farbton</source>
        <translation>Farbe, mit der die Struktur das Bild tönt</translation>
    </message>
    <message>
        <source>tooltip AR StructureCrack Typ</source>
        <translation>Welche Struktur eingeprägt wird</translation>
    </message>
    <message>
        <source>tooltip AR StructureCrack Feinheit</source>
        <translation>Wie fein die Struktur über das Bild wiederholt wird</translation>
    </message>
    <message>
        <source>tooltip AR StructureCrack Prägung</source>
        <translation>Wie stark die Struktur eingeprägt wird</translation>
    </message>
    <message>
        <source>tooltip AR StructureCrack Unschärfe</source>
        <translation>Wie weit die Struktur die Bildpunkte verschiebt</translation>
    </message>
    <message>
        <source>tooltip AR StructureLinen Typ</source>
        <translation>Welche Struktur eingeprägt wird</translation>
    </message>
    <message>
        <source>tooltip AR StructureLinen Feinheit</source>
        <translation>Wie fein die Struktur über das Bild wiederholt wird</translation>
    </message>
    <message>
        <source>tooltip AR StructureLinen Prägung</source>
        <translation>Wie stark die Struktur eingeprägt wird</translation>
    </message>
    <message>
        <source>tooltip AR StructureLinen Unschärfe</source>
        <translation>Wie weit die Struktur die Bildpunkte verschiebt</translation>
    </message>
    <message>
        <source>tooltip AR StructureCloth Typ</source>
        <translation>Welche Struktur eingeprägt wird</translation>
    </message>
    <message>
        <source>tooltip AR StructureCloth Feinheit</source>
        <translation>Wie fein die Struktur über das Bild wiederholt wird</translation>
    </message>
    <message>
        <source>tooltip AR StructureCloth Prägung</source>
        <translation>Wie stark die Struktur eingeprägt wird</translation>
    </message>
    <message>
        <source>tooltip AR StructureCloth Unschärfe</source>
        <translation>Wie weit die Struktur die Bildpunkte verschiebt</translation>
    </message>
    <message>
        <source>tooltip AR StructureStone Typ</source>
        <translation>Welche Struktur eingeprägt wird</translation>
    </message>
    <message>
        <source>tooltip AR StructureStone Feinheit</source>
        <translation>Wie fein die Struktur über das Bild wiederholt wird</translation>
    </message>
    <message>
        <source>tooltip AR StructureStone Prägung</source>
        <translation>Wie stark die Struktur eingeprägt wird</translation>
    </message>
    <message>
        <source>tooltip AR StructureStone Unschärfe</source>
        <translation>Wie weit die Struktur die Bildpunkte verschiebt</translation>
    </message>
    <message>
        <source>tooltip AR StructureStone Winkel</source>
        <translation>Drehung der Struktur</translation>
    </message>
    <message>
        <source>tooltip AR StructureStone Position</source>
        <translation>Verschiebung der Struktur</translation>
    </message>
    <message>
        <source>Prägung</source>
        <translation>Prägung</translation>
    </message>
    <message>
        <source>tooltip AR StructureDust Typ</source>
        <translation>Welches Staubbild verwendet wird</translation>
    </message>
    <message>
        <source>tooltip AR StructureDust Dichte</source>
        <translation>Wie viele Staubteilchen gestreut werden</translation>
    </message>
    <message>
        <source>tooltip AR StructureDust Größe</source>
        <translation>Größe der Staubteilchen im Verhältnis zum Bild</translation>
    </message>
    <message>
        <source>tooltip AR StructureDust Intensität</source>
        <translation>Dunkler Ruß (positiv) oder heller Flaum (negativ)</translation>
    </message>
    <message>
        <source>tooltip AR StructureDust Zufall</source>
        <translation>Wählt eine andere Verteilung der Teilchen</translation>
    </message>
    <message>
        <source>tooltip AR StructureDust Position</source>
        <translation>Verschiebt die Teilchen über das Bild</translation>
    </message>
    <message>
        <source>Struktur (Staub)</source>
        <translation>Struktur (Staub)</translation>
    </message>
    <message>
        <source>tooltip AR StructureDouble Typ</source>
        <translation>Welches zweite Bild eingeblendet wird; das erste ist das Foto selbst</translation>
    </message>
    <message>
        <source>tooltip AR StructureDouble Intensität</source>
        <translation>Wie stark das zweite Bild einblendet</translation>
    </message>
    <message>
        <source>tooltip AR StructureDouble Kontrast</source>
        <translation>Kontrast des zweiten Bildes</translation>
    </message>
    <message>
        <source>tooltip AR StructureDouble Sättigung</source>
        <translation>Sättigung des zweiten Bildes</translation>
    </message>
    <message>
        <source>tooltip AR StructureDouble Position</source>
        <translation>Welcher Ausschnitt des zweiten Bildes gezeigt wird</translation>
    </message>
    <message>
        <source>tooltip AR StructureDouble Maskierung</source>
        <translation>Wo das zweite Bild nach der Helligkeit des Fotos erscheint</translation>
    </message>
    <message>
        <source>tooltip AR LightBorder Typ</source>
        <translation>Welcher Lichtrahmen verwendet wird</translation>
    </message>
    <message>
        <source>tooltip AR LightBorder Größe</source>
        <translation>Wie weit der Rahmen über das Bild hinausreicht</translation>
    </message>
    <message>
        <source>tooltip AR LightBorder Winkel</source>
        <translation>Drehung des Rahmens in Vierteldrehungen</translation>
    </message>
    <message>
        <source>tooltip AR LightBorder Intensität</source>
        <translation>Helligkeit des Rahmens</translation>
    </message>
    <message>
        <source>tooltip AR LightBorder Aura</source>
        <translation>Stärke des weichen Lichtscheins um den Rahmen</translation>
    </message>
    <message>
        <source>tooltip AR LightBorder Farbton</source>
        <translation>Dreht die Farbe des Lichts</translation>
    </message>
    <message>
        <source>tooltip AR LightBorder Sättigung</source>
        <translation>Farbigkeit des Lichts</translation>
    </message>
    <message>
        <source>tooltip AR LightBorder Maskierung</source>
        <translation>Wo das Licht nach der Helligkeit des Fotos wirkt</translation>
    </message>
    <message>
        <source>tooltip LI StructureGlow Typ</source>
        <translation>Welches Leuchten verwendet wird</translation>
    </message>
    <message>
        <source>tooltip LI StructureGlow Größe</source>
        <translation>Größe des Leuchtens im Verhältnis zum Bild</translation>
    </message>
    <message>
        <source>tooltip LI StructureGlow Winkel</source>
        <translation>Drehung des Leuchtens</translation>
    </message>
    <message>
        <source>tooltip LI StructureGlow Intensität</source>
        <translation>Helligkeit des Leuchtens</translation>
    </message>
    <message>
        <source>tooltip LI StructureGlow Farbton</source>
        <translation>Dreht die Farbe des Leuchtens</translation>
    </message>
    <message>
        <source>tooltip LI StructureGlow Sättigung</source>
        <translation>Farbigkeit des Leuchtens</translation>
    </message>
    <message>
        <source>tooltip LI StructureGlow Position</source>
        <translation>Mittelpunkt des Leuchtens</translation>
    </message>
    <message>
        <source>tooltip LI StructureGlow Maskierung</source>
        <translation>Wo das Leuchten nach der Helligkeit des Fotos wirkt</translation>
    </message>
    <message>
        <source>tooltip AR TiltFog Typ</source>
        <translation>Welches Nebelbild dem Nebel Struktur gibt</translation>
    </message>
    <message>
        <source>tooltip AR TiltFog Breite</source>
        <translation>Wie weit der Nebel von der Linie reicht</translation>
    </message>
    <message>
        <source>tooltip AR TiltFog Dichte</source>
        <translation>Dichte des Nebels auf der Linie</translation>
    </message>
    <message>
        <source>tooltip AR TiltFog Struktur</source>
        <translation>Wie viel weniger Nebel helle Bildteile erhalten</translation>
    </message>
    <message>
        <source>tooltip AR TiltFog Position</source>
        <translation>Die Linie, entlang der der Nebel liegt</translation>
    </message>
    <message>
        <source>tooltip AR TiltFog Farbton</source>
        <translation>Farbe des Nebels</translation>
    </message>
    <message>
        <source>tooltip AR Sincity gradation</source>
        <translation>Gradationskurve des Graubildes</translation>
    </message>
    <message>
        <source>tooltip AR Sincity Farbton</source>
        <translation>Die Farbe, die farbig bleibt</translation>
    </message>
    <message>
        <source>tooltip AR SincityInv gradation</source>
        <translation>Gradationskurve des Graubildes</translation>
    </message>
    <message>
        <source>tooltip AR SincityInv Farbton</source>
        <translation>Die Farbe, die grau wird</translation>
    </message>
    <message>
        <source>Nebel</source>
        <translation>Nebel</translation>
    </message>
    <message>
        <source>tooltip AR StructureVignette Typ</source>
        <translation>Welches Vignettenbild verwendet wird</translation>
    </message>
    <message>
        <source>tooltip AR StructureVignette Vignette</source>
        <translation>Abdunkeln (positiv) oder Aufhellen (negativ) durch die Vignette</translation>
    </message>
    <message>
        <source>tooltip AR StructureVignette Rundung</source>
        <translation>Wie stark die Vignette zu den Ecken gebogen wird</translation>
    </message>
    <message>
        <source>tooltip AR StructureVignette Position</source>
        <translation>Mitte der Vignette</translation>
    </message>
    <message>
        <source>tooltip AR StructureProjection Typ</source>
        <translation>Welcher Raum das Bild auffängt</translation>
    </message>
    <message>
        <source>tooltip AR StructureProjection Belichtung</source>
        <translation>Wie hell das projizierte Bild gegenüber dem Raum erscheint</translation>
    </message>
    <message>
        <source>tooltip AR StructureProjection Perspektive</source>
        <translation>Wie stark die Tiefe des Raums das Bild verkleinert</translation>
    </message>
    <message>
        <source>tooltip AR StructureProjection Spiegelung</source>
        <translation>Das Bild wie in einer Lochkamera auf den Kopf stellen</translation>
    </message>
    <message>
        <source>Perspektive</source>
        <translation>Perspektive</translation>
    </message>
    <message>
        <source>an</source>
        <translation>an</translation>
    </message>
    <message>
        <source>Entrauschen (Farbflecken)</source>
        <translation>Entrauschen (Farbflecken)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseChromaWide</source>
        <translation>Entfernt großflächige Farbflecken aus starkem Farbrauschen</translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseChromaWide Intensität</source>
        <translation>Intensität</translation>
    </message>
</context>
<context>
    <name>ProgressWindowTitle</name>
    <message>
        <source>Neuberechnung</source>
        <translation>Neuberechnung</translation>
    </message>
    <message>
        <source>Bild einladen</source>
        <translation>Bild einladen</translation>
    </message>
    <message>
        <source>Bild speichern</source>
        <translation>Bild speichern</translation>
    </message>
    <message>
        <source>Bilder laden</source>
        <translation>Bilder laden</translation>
    </message>
    <message>
        <source>Bildvorbereitung</source>
        <translation>Bildvorbereitung</translation>
    </message>
    <message>
        <source>Entrauschen</source>
        <translation>Entrauschen</translation>
    </message>
    <message>
        <source>Geisterbildkorrektur</source>
        <translation>Geisterbildkorrektur</translation>
    </message>
    <message>
        <source>Ladevorgang</source>
        <translation>Ladevorgang</translation>
    </message>
    <message>
        <source>Projekt laden</source>
        <translation>Projekt laden</translation>
    </message>
    <message>
        <source>Projekt speichern</source>
        <translation>Projekt speichern</translation>
    </message>
    <message>
        <source>RAW-Entwicklung</source>
        <translation>RAW-Entwicklung</translation>
    </message>
    <message>
        <source>Belichtungsoptimierung</source>
        <translation>Belichtungsoptimierung</translation>
    </message>
    <message>
        <source>Belichtungsreihe exportieren</source>
        <translation>Belichtungsreihe exportieren</translation>
    </message>
    <message>
        <source>Belichtungsreihe erzeugen</source>
        <translation>Belichtungsreihe erzeugen</translation>
    </message>
    <message>
        <source>VRML Export</source>
        <translation>VRML Export</translation>
    </message>
    <message>
        <source>Undo-Daten bereinigen</source>
        <translation>Undo-Daten bereinigen</translation>
    </message>
    <message>
        <source>Web-Animation</source>
        <translation>Web-Animation</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Bildausrichtung</source>
        <translation>Bildausrichtung</translation>
    </message>
    <message>
        <source>Verlauf aktualisieren</source>
        <translation>Verlauf aktualisieren</translation>
    </message>
    <message>
        <source>Bildsequenz Stapeln</source>
        <translation>Bildsequenz Stapeln</translation>
    </message>
    <message>
        <source>Stapelverarbeitung</source>
        <translation>Stapelverarbeitung</translation>
    </message>
</context>
<context>
    <name>QListWidget</name>
    <message>
        <source>hinzufügen</source>
        <translation>hinzufügen</translation>
    </message>
</context>
<context>
    <name>QMainWindow</name>
    <message>
        <source>Das Projekt wurde nicht gespeichert, die gespeicherte Fassung bleibt unverändert.</source>
        <translation>Das Projekt wurde nicht gespeichert, die gespeicherte Fassung bleibt unverändert.</translation>
    </message>
    <message>
        <source>Dateifehler:</source>
        <translation>Dateifehler:</translation>
    </message>
    <message>
        <source>Die Datei kann nicht geöffnet werden:</source>
        <translation>Die Datei kann nicht geöffnet werden:</translation>
    </message>
    <message>
        <source>Diese Dateien können nicht geöffnet werden:</source>
        <translation>Diese Dateien können nicht geöffnet werden:</translation>
    </message>
    <message>
        <source>Bilddaten beschädigt</source>
        <translation>Bilddaten beschädigt</translation>
    </message>
    <message>
        <source>Die Datei wurde geöffnet, ihre Bilddaten sind aber beschädigt:</source>
        <translation>Die Datei wurde geöffnet, ihre Bilddaten sind aber beschädigt:</translation>
    </message>
    <message>
        <source>Diese Dateien wurden geöffnet, ihre Bilddaten sind aber beschädigt:</source>
        <translation>Diese Dateien wurden geöffnet, ihre Bilddaten sind aber beschädigt:</translation>
    </message>
    <message>
        <source>Datei kann nicht geöffnet werden</source>
        <translation>Datei kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Dateityp wird nicht unterstützt</source>
        <translation>Dateityp wird nicht unterstützt</translation>
    </message>
    <message>
        <source>Undo-Speicherplatz</source>
        <translation>Undo-Speicherplatz</translation>
    </message>
    <message>
        <source>Es steht nur noch wenig Speicher für weitere Undo-Punkte zur Verfügung. Wollen Sie die Undo-Punkte automatisch bereinigen lassen?</source>
        <translation>Es steht nur noch wenig Speicher für weitere Undo-Punkte zur Verfügung. Wollen Sie die Undo-Punkte automatisch bereinigen lassen?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>DARKframes auswählen</source>
        <translation>DARKframes auswählen</translation>
    </message>
    <message>
        <source>FLATframes auswählen</source>
        <translation>FLATframes auswählen</translation>
    </message>
    <message>
        <source>LIGHTframes auswählen</source>
        <translation>LIGHTframes auswählen</translation>
    </message>
    <message>
        <source>Nicht genug Speicher für das Stacking-Ergebnisbild</source>
        <translation>Nicht genug Speicher für das Stacking-Ergebnisbild</translation>
    </message>
    <message>
        <source>Nicht genug Speicher für die Bildverrechnung</source>
        <translation>Nicht genug Speicher für die Bildverrechnung</translation>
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
        <translation>gestapeltes Bild speichern</translation>
    </message>
    <message>
        <source>Gestapeltes Bild einladen</source>
        <translation>Gestapeltes Bild einladen</translation>
    </message>
    <message>
        <source>Wollen Sie das gestapelte Ergebnisbild einladen?</source>
        <translation>Wollen Sie das gestapelte Ergebnisbild einladen?</translation>
    </message>
    <message>
        <source>Alle Dateien</source>
        <translation>Alle Dateien</translation>
    </message>
    <message>
        <source>Beispielprojekte können nicht überschrieben werden.</source>
        <translation>Beispielprojekte können nicht überschrieben werden.</translation>
    </message>
    <message>
        <source>Bild einladen</source>
        <translation>Bild einladen</translation>
    </message>
    <message>
        <source>Bilder auswählen</source>
        <translation>Bilder auswählen</translation>
    </message>
    <message>
        <source>Bildsequenz laden</source>
        <translation>Bildsequenz laden</translation>
    </message>
    <message>
        <source>Die Übergabedatei enthält keine Bilder.</source>
        <translation>Die Übergabedatei enthält keine Bilder.</translation>
    </message>
    <message>
        <source>Die Übergabedatei enthält ungültige Dateinamen:</source>
        <translation>Die Übergabedatei enthält ungültige Dateinamen:</translation>
    </message>
    <message>
        <source>Die Übergabedatei konnte nicht gelesen werden.</source>
        <translation>Die Übergabedatei konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Es können maximal %1 Bilder geladen werden.</source>
        <translation>Es können maximal %1 Bilder geladen werden.</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Kurvendatei einladen</source>
        <translation>Kurvendatei einladen</translation>
    </message>
    <message>
        <source>Kurvendatei speichern</source>
        <translation>Kurvendatei speichern</translation>
    </message>
    <message>
        <source>Kuvendatei</source>
        <translation>Kuvendatei</translation>
    </message>
    <message>
        <source>Ladevorgang abgelehnt</source>
        <translation>Ladevorgang abgelehnt</translation>
    </message>
    <message>
        <source>MyProject</source>
        <translation>MeinProjekt</translation>
    </message>
    <message>
        <source>Noctaro Projektdatei</source>
        <translation>Noctaro Projektdatei</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Projekt laden</source>
        <translation>Projekt laden</translation>
    </message>
    <message>
        <source>Projekt nicht gespeichert. Speichern?</source>
        <translation>Projekt nicht gespeichert. Speichern?</translation>
    </message>
    <message>
        <source>Projekt speichern</source>
        <translation>Projekt speichern</translation>
    </message>
    <message>
        <source>Projekt überschreiben nicht nöglich</source>
        <translation>Projekt überschreiben nicht nöglich</translation>
    </message>
    <message>
        <source>Projektdateien sind nicht kompatibel.</source>
        <translation>Projektdateien sind nicht kompatibel.</translation>
    </message>
    <message>
        <source>Projektdateien unvollständig.</source>
        <translation>Projektdateien unvollständig.</translation>
    </message>
    <message>
        <source>Undo recovery</source>
        <translation>Undo-Wiederherstellung</translation>
    </message>
    <message>
        <source>Undo-Stufen konnten nicht kopiert werden</source>
        <translation>Undo-Stufen konnten nicht kopiert werden</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Während einer Berechnung können keine neue Bilddaten geladen werden.</source>
        <translation>Während einer Berechnung können keine neue Bilddaten geladen werden.</translation>
    </message>
    <message>
        <source>konnte nicht erstellt werden</source>
        <translation>konnte nicht erstellt werden</translation>
    </message>
    <message>
        <source>noctaro Einzelbild laden</source>
        <translation>noctaro Einzelbild laden</translation>
    </message>
    <message>
        <source>Projekt gespeichert</source>
        <translation>Projekt gespeichert</translation>
    </message>
    <message>
        <source>ist ein Ordner, keine Projektdatei.</source>
        <translation>ist ein Ordner, keine Projektdatei.</translation>
    </message>
    <message>
        <source>ist keine gewöhnliche Datei.</source>
        <translation>ist keine gewöhnliche Datei.</translation>
    </message>
    <message>
        <source>ist eine Datei.</source>
        <translation>ist eine Datei.</translation>
    </message>
    <message>
        <source>ist kein Ordner.</source>
        <translation>ist kein Ordner.</translation>
    </message>
    <message>
        <source>Der Datenordner des Projekts kann dort nicht angelegt werden.</source>
        <translation>Der Datenordner des Projekts kann dort nicht angelegt werden.</translation>
    </message>
    <message>
        <source>ist ein symbolischer Link, kein Ordner.</source>
        <translation>ist ein symbolischer Link, kein Ordner.</translation>
    </message>
    <message>
        <source>Das Speichern braucht diesen Namen für eine vorläufige Datei.</source>
        <translation>Das Speichern braucht diesen Namen für eine vorläufige Datei.</translation>
    </message>
</context>
<context>
    <name>QMessageBox</name>
    <message>
        <source>Abbrechen</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Nein</translation>
    </message>
</context>
<context>
    <name>QWidget</name>
    <message>
        <source>Die Kurve konnte nicht gespeichert werden: </source>
        <translation>Die Kurve konnte nicht gespeichert werden: </translation>
    </message>
    <message>
        <source>Kurve</source>
        <translation>Kurve</translation>
    </message>
    <message>
        <source>eSplEffect centered</source>
        <translation>Mitte betonen</translation>
    </message>
    <message>
        <source>eSplEffect constant low</source>
        <translation>gleichmäßig schwach</translation>
    </message>
    <message>
        <source>eSplEffect custom</source>
        <translation>benutzerdefiniert</translation>
    </message>
    <message>
        <source>eSplEffect cut extremes</source>
        <translation>Extreme ausnehmen</translation>
    </message>
    <message>
        <source>eSplEffect extremes</source>
        <translation>Extreme</translation>
    </message>
    <message>
        <source>eSplEffect flat</source>
        <translation>gleichmäßig</translation>
    </message>
    <message>
        <source>eSplEffect lights</source>
        <translation>Lichter</translation>
    </message>
    <message>
        <source>eSplEffect midtones</source>
        <translation>Mitteltöne</translation>
    </message>
    <message>
        <source>eSplEffect protect light</source>
        <translation>Lichter schützen</translation>
    </message>
    <message>
        <source>eSplEffect protect light&amp;shadow</source>
        <translation>Lichter und Schatten schützen</translation>
    </message>
    <message>
        <source>eSplEffect protect shadow</source>
        <translation>Schatten schützen</translation>
    </message>
    <message>
        <source>eSplEffect shadows</source>
        <translation>Schatten</translation>
    </message>
    <message>
        <source>eSplGradation Artwork</source>
        <translation>Kunstwerk</translation>
    </message>
    <message>
        <source>eSplGradation bright light</source>
        <translation>helle Lichter</translation>
    </message>
    <message>
        <source>eSplGradation compress</source>
        <translation>komprimieren</translation>
    </message>
    <message>
        <source>eSplGradation compress intense</source>
        <translation>stark komprimieren</translation>
    </message>
    <message>
        <source>eSplGradation custom</source>
        <translation>benutzerdefiniert</translation>
    </message>
    <message>
        <source>eSplGradation deep shadow</source>
        <translation>tiefe Schatten</translation>
    </message>
    <message>
        <source>eSplGradation expand</source>
        <translation>dehnen</translation>
    </message>
    <message>
        <source>eSplGradation inverted</source>
        <translation>invertiert</translation>
    </message>
    <message>
        <source>eSplGradation linear</source>
        <translation>linear</translation>
    </message>
    <message>
        <source>eSplGradation over exposed</source>
        <translation>überbelichtet</translation>
    </message>
    <message>
        <source>eSplGradation overexpand</source>
        <translation>stark dehnen</translation>
    </message>
    <message>
        <source>eSplGradation under exposed</source>
        <translation>unterbelichtet</translation>
    </message>
</context>
<context>
    <name>SplashScreen</name>
    <message>
        <source>Initialisiere System</source>
        <translation>Initialisiere System</translation>
    </message>
</context>
<context>
    <name>_QPreviewLabel</name>
    <message>
        <source>Bitte einen Moment Geduld</source>
        <translation>Bitte einen Moment Geduld</translation>
    </message>
    <message>
        <source>ESC zum abbrechen</source>
        <translation>ESC zum abbrechen</translation>
    </message>
    <message>
        <source>Galerie wird erstellt</source>
        <translation>Galerie wird erstellt</translation>
    </message>
    <message>
        <source>Geisterbild Optimierung wird durchgeführt</source>
        <translation>Geisterbild Optimierung wird durchgeführt</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minute</translation>
    </message>
    <message>
        <source>Minuten</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>Optimale Entrauschung wird ermittelt</source>
        <translation>Optimale Entrauschung wird ermittelt</translation>
    </message>
    <message>
        <source>Sekunden</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>Vorschaubilder werden erzeugt</source>
        <translation>Vorschaubilder werden erzeugt</translation>
    </message>
    <message>
        <source>verbleibende Berechnungszeit</source>
        <translation>verbleibende Berechnungszeit</translation>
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
    <name>OperatorCatalogue</name>
    <message>
        <source>Elemente sind tiefer als %1 Ebenen verschachtelt</source>
        <translation>Elemente sind tiefer als %1 Ebenen verschachtelt</translation>
    </message>
</context>
<context>
    <name>postprocessing</name>
    <message>
        <source>Berechnung abgebrochen</source>
        <translation>Berechnung abgebrochen</translation>
    </message>
</context>
<context>
    <name>HDRExifDockwidget</name>
    <message>
        <source>GPS auf Google Maps öffnen</source>
        <translation>GPS-Position auf der Karte öffnen</translation>
    </message>
    <message>
        <source>tooltip GPS auf Google Maps öffnen</source>
        <translation>Öffnet die GPS-Position der Hauptbelichtung auf OpenStreetMap im Browser.</translation>
    </message>
</context>
<context>
    <name>HDRGradientWindow</name>
    <message>
        <source>Select a Gradient Preset</source>
        <translation>Verlaufsvorlage auswählen</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Tooltip GradientButtonPreset auswählen</source>
        <translation>Wählt diese Verlaufsvorlage aus und schließt das Fenster.</translation>
    </message>
    <message>
        <source>Fenster schließen</source>
        <translation>Schließt das Fenster ohne Auswahl.</translation>
    </message>
</context>
<context>
    <name>OutputExport</name>
    <message>
        <source>Datei ersetzen?</source>
        <translation>Datei ersetzen?</translation>
    </message>
    <message>
        <source>Schon vorhanden:</source>
        <translation>Schon vorhanden:</translation>
    </message>
    <message>
        <source>Soll das Vorhandene ersetzt werden?</source>
        <translation>Soll das Vorhandene ersetzt werden?</translation>
    </message>
    <message>
        <source>Das externe Programm wurde nicht gefunden:</source>
        <translation>Das externe Programm wurde nicht gefunden:</translation>
    </message>
    <message>
        <source>Es wurde keine Datei geschrieben.</source>
        <translation>Es wurde keine Datei geschrieben.</translation>
    </message>
    <message>
        <source>Das Ergebnisbild wurde gespeichert unter:</source>
        <translation>Das Ergebnisbild wurde gespeichert unter:</translation>
    </message>
    <message>
        <source>Maske speichern</source>
        <translation>Maske speichern</translation>
    </message>
    <message>
        <source>Tiefenkarte speichern</source>
        <translation>Tiefenkarte speichern</translation>
    </message>
    <message>
        <source>Maske wird gespeichert</source>
        <translation>Maske wird gespeichert</translation>
    </message>
    <message>
        <source>Tiefenkarte wird gespeichert</source>
        <translation>Tiefenkarte wird gespeichert</translation>
    </message>
    <message>
        <source>MyImage</source>
        <translation>MyImage</translation>
    </message>
    <message>
        <source>Nicht genug RAM zum Speichern verfügbar.</source>
        <translation>Nicht genug RAM zum Speichern verfügbar.</translation>
    </message>
    <message>
        <source>Keine Maske vorhanden.</source>
        <translation>Keine Maske vorhanden.</translation>
    </message>
    <message>
        <source>Keine Tiefenkarte vorhanden.</source>
        <translation>Keine Tiefenkarte vorhanden.</translation>
    </message>
    <message>
        <source>Belichtungsreihe exportieren</source>
        <translation>Belichtungsreihe exportieren</translation>
    </message>
    <message>
        <source>Belichtungsreihe wird exportiert.</source>
        <translation>Belichtungsreihe wird exportiert.</translation>
    </message>
    <message>
        <source>Belichtungsreihe wird erzeugt.</source>
        <translation>Belichtungsreihe wird erzeugt.</translation>
    </message>
    <message>
        <source>Belichtungsreihe erzeugen</source>
        <translation>Belichtungsreihe erzeugen</translation>
    </message>
    <message>
        <source>Wie viele Belichtungen soll die Belichtungsreihe beinhalten?</source>
        <translation>Wie viele Belichtungen soll die Belichtungsreihe beinhalten?</translation>
    </message>
    <message>
        <source>Drei (-2, 0 EV, +2)</source>
        <translation>Drei (-2, 0 EV, +2)</translation>
    </message>
    <message>
        <source>Fünf (-2 .. 0 EV .. +2)</source>
        <translation>Fünf (-2 .. 0 EV .. +2)</translation>
    </message>
    <message>
        <source>Neun (-4 .. 0 EV .. +4)</source>
        <translation>Neun (-4 .. 0 EV .. +4)</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Automatisch öffnen</source>
        <translation>Automatisch öffnen</translation>
    </message>
    <message>
        <source>Soll die erzeugte Belichtungsreihe in Ihrem externen Editor geöffnet werden?</source>
        <translation>Soll die erzeugte Belichtungsreihe in Ihrem externen Editor geöffnet werden?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Dateifehler:</source>
        <translation>Dateifehler:</translation>
    </message>
    <message>
        <source>konnte nicht erstellt werden</source>
        <translation>konnte nicht erstellt werden</translation>
    </message>
    <message>
        <source>Nicht genug Arbeitsspeicher zum Speichern verfügbar.</source>
        <translation>Nicht genug Arbeitsspeicher zum Speichern verfügbar.</translation>
    </message>
    <message>
        <source>Nicht geschrieben:</source>
        <translation>Nicht geschrieben:</translation>
    </message>
    <message>
        <source>App konnte nicht gestartet werden.</source>
        <translation>App konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>Export nicht möglich</source>
        <translation>Export nicht möglich</translation>
    </message>
    <message>
        <source>Beispielprojekte können nicht exportiert werden.</source>
        <translation>Beispielprojekte können nicht exportiert werden.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Das Filter-Plugin hat keinen Exportpfad angegeben.</source>
        <translation>Das Filter-Plugin hat keinen Exportpfad angegeben.</translation>
    </message>
    <message>
        <source>Ungültiger Exportname des Filter-Plugins:</source>
        <translation>Ungültiger Exportname des Filter-Plugins:</translation>
    </message>
    <message>
        <source>Unbekanntes Exportformat des Filter-Plugins:</source>
        <translation>Unbekanntes Exportformat des Filter-Plugins:</translation>
    </message>
    <message>
        <source>Der temporäre Exportordner kann nicht angelegt werden.</source>
        <translation>Der temporäre Exportordner kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>Das Ergebnisbild konnte nicht gespeichert werden:</source>
        <translation>Das Ergebnisbild konnte nicht gespeichert werden:</translation>
    </message>
    <message>
        <source>Nicht genug Arbeitsspeicher vorhanden.</source>
        <translation>Nicht genug Arbeitsspeicher vorhanden.</translation>
    </message>
    <message>
        <source>Unbekannte Bodenform für den VRML-Export.</source>
        <translation>Unbekannte Bodenform für den VRML-Export.</translation>
    </message>
    <message>
        <source>Zu wenig Speicher für den VRML-Export verfügbar.</source>
        <translation>Zu wenig Speicher für den VRML-Export verfügbar.</translation>
    </message>
    <message>
        <source>Speicherpfad auswählen</source>
        <translation>Speicherpfad auswählen</translation>
    </message>
    <message>
        <source>Kein Ergebnisbild vorhanden.</source>
        <translation>Kein Ergebnisbild vorhanden.</translation>
    </message>
    <message>
        <source>Die Web-Animation konnte nicht geschrieben werden:</source>
        <translation>Die Web-Animation konnte nicht geschrieben werden:</translation>
    </message>
    <message>
        <source>Video speichern</source>
        <translation>Video speichern</translation>
    </message>
    <message>
        <source>Das Video konnte nicht geschrieben werden:</source>
        <translation>Das Video konnte nicht geschrieben werden:</translation>
    </message>
</context>
<context>
    <name>Statistic</name>
    <message>
        <source>Statistik</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Programmstarts</source>
        <translation>Programmstarts</translation>
    </message>
    <message>
        <source>Laden &amp; Speichern</source>
        <translation>Laden &amp; Speichern</translation>
    </message>
    <message>
        <source>Einzelbilder eingeladen</source>
        <translation>Einzelbilder eingeladen</translation>
    </message>
    <message>
        <source>Ergebnisbilder gespeichert</source>
        <translation>Ergebnisbilder gespeichert</translation>
    </message>
    <message>
        <source>Bestehende Projekte eingeladen</source>
        <translation>Bestehende Projekte eingeladen</translation>
    </message>
    <message>
        <source>Neue Projekte angelegt</source>
        <translation>Neue Projekte angelegt</translation>
    </message>
    <message>
        <source>Größte geladene Bilddatei (in Megapixel)</source>
        <translation>Größte geladene Bilddatei (in Megapixel)</translation>
    </message>
    <message>
        <source>An Externe Programme übertragene Bilddateien</source>
        <translation>An Externe Programme übertragene Bilddateien</translation>
    </message>
    <message>
        <source>Vom Plugin importierte Bilddateien</source>
        <translation>Vom Plugin importierte Bilddateien</translation>
    </message>
    <message>
        <source>Gesicherte Wiederherstellungspunkte</source>
        <translation>Gesicherte Wiederherstellungspunkte</translation>
    </message>
    <message>
        <source>Geladene Wiederherstellungspunkte</source>
        <translation>Geladene Wiederherstellungspunkte</translation>
    </message>
    <message>
        <source>Einzelbilder per Drag &amp; Drop geladen</source>
        <translation>Einzelbilder per Drag &amp; Drop geladen</translation>
    </message>
    <message>
        <source>Projekte per Drag &amp; Drop geladen</source>
        <translation>Projekte per Drag &amp; Drop geladen</translation>
    </message>
    <message>
        <source>Ordner per Drag &amp; Drop geladen</source>
        <translation>Ordner per Drag &amp; Drop geladen</translation>
    </message>
    <message>
        <source>Post-Processing &amp; Voreinstellungen</source>
        <translation>Post-Processing &amp; Voreinstellungen</translation>
    </message>
    <message>
        <source>Aufwendigste Berechnung (in Sekunden)</source>
        <translation>Aufwendigste Berechnung (in Sekunden)</translation>
    </message>
    <message>
        <source>Voreinstellungen erzeugt</source>
        <translation>Voreinstellungen erzeugt</translation>
    </message>
    <message>
        <source>Voreinstellungen gelöscht</source>
        <translation>Voreinstellungen gelöscht</translation>
    </message>
    <message>
        <source>Voreinstellungen importiert</source>
        <translation>Voreinstellungen importiert</translation>
    </message>
    <message>
        <source>Voreinstellungen exportiert</source>
        <translation>Voreinstellungen exportiert</translation>
    </message>
    <message>
        <source>Voreinstellungen umbenannt</source>
        <translation>Voreinstellungen umbenannt</translation>
    </message>
    <message>
        <source>Modulnutzung</source>
        <translation>Modulnutzung</translation>
    </message>
    <message>
        <source>Bilddaten-Browser geöffnet</source>
        <translation>Bilddaten-Browser geöffnet</translation>
    </message>
    <message>
        <source>EXIF-Informationen geöffnet</source>
        <translation>EXIF-Informationen geöffnet</translation>
    </message>
    <message>
        <source>Einstellungen geöffnet</source>
        <translation>Einstellungen geöffnet</translation>
    </message>
    <message>
        <source>Benchmark geöffnet</source>
        <translation>Benchmark geöffnet</translation>
    </message>
    <message>
        <source>Hilfe geöffnet</source>
        <translation>Hilfe geöffnet</translation>
    </message>
    <message>
        <source>Homepage aufgerufen</source>
        <translation>Homepage aufgerufen</translation>
    </message>
    <message>
        <source>Updatepage aufgerufen</source>
        <translation>Updatepage aufgerufen</translation>
    </message>
    <message>
        <source>About Fenster angezeigt</source>
        <translation>About Fenster angezeigt</translation>
    </message>
    <message>
        <source>Fenster zurückgesetzt</source>
        <translation>Fenster zurückgesetzt</translation>
    </message>
    <message>
        <source>Zusatzfunktionen</source>
        <translation>Zusatzfunktionen</translation>
    </message>
    <message>
        <source>Belichtungsreihe horizontal gespiegelt</source>
        <translation>Belichtungsreihe horizontal gespiegelt</translation>
    </message>
    <message>
        <source>Belichtungsreihe vertikal gespiegelt</source>
        <translation>Belichtungsreihe vertikal gespiegelt</translation>
    </message>
    <message>
        <source>Belichtungsreihe nach links rotiert</source>
        <translation>Belichtungsreihe nach links rotiert</translation>
    </message>
    <message>
        <source>Belichtungsreihe nach rechts rotiert</source>
        <translation>Belichtungsreihe nach rechts rotiert</translation>
    </message>
    <message>
        <source>Megapixel/Sekunde</source>
        <translation>Megapixel/Sekunde</translation>
    </message>
</context>
<context>
    <name>HDRTimelineDockWidget</name>
    <message>
        <source>Laden</source>
        <translation>Laden</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>%1 - %2 Einträge - %3 GB belegt - %4 GB frei</source>
        <translation>%1 - %2 Einträge - %3 GB belegt - %4 GB frei</translation>
    </message>
    <message>
        <source>tooltip Timeline-Punkt einladen</source>
        <translation>Stellt den Stand dieses Undo-Punktes wieder her.</translation>
    </message>
    <message>
        <source>tooltip Timeline-Punkt löschen</source>
        <translation>Löscht diesen Undo-Punkt von der Festplatte.</translation>
    </message>
    <message>
        <source>Löschen eines Undo-Punktes</source>
        <translation>Löschen eines Undo-Punktes</translation>
    </message>
    <message>
        <source>Soll dieser Undo-Punkt wirklich gelöscht werden?</source>
        <translation>Soll dieser Undo-Punkt wirklich gelöscht werden?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Undo-Eintrag</source>
        <translation>Undo-Eintrag</translation>
    </message>
    <message>
        <source>Undo-Einträge</source>
        <translation>Undo-Einträge</translation>
    </message>
    <message>
        <source>verfügbar</source>
        <translation>verfügbar</translation>
    </message>
</context>
<context>
    <name>HDRWelcomeWindow</name>
    <message>
        <source>Willkommen</source>
        <translation>Willkommen</translation>
    </message>
    <message>
        <source>Fenster immer anzeigen</source>
        <translation>Fenster immer anzeigen</translation>
    </message>
    <message>
        <source>tooltip Checkbox immer anzeigen</source>
        <translation>Zeigt dieses Fenster bei jedem Programmstart.</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Welcome verlassen</source>
        <translation>Schließt das Willkommensfenster.</translation>
    </message>
</context>
<context>
    <name>_QListWidgetWithContextMenu</name>
    <message>
        <source>zurücksetzen</source>
        <translation>zurücksetzen</translation>
    </message>
</context>
<context>
    <name>HDROperators.xml</name>
    <message>
        <source>Durchschnitt</source>
        <translation>Durchschnitt</translation>
    </message>
    <message>
        <source>Entropie</source>
        <translation>Entropie</translation>
    </message>
    <message>
        <source>Luminanz Distanz</source>
        <translation>Luminanz Distanz</translation>
    </message>
    <message>
        <source>Farbmix</source>
        <translation>Farbmix</translation>
    </message>
    <message>
        <source>Luminanz Entropie</source>
        <translation>Luminanz Entropie</translation>
    </message>
    <message>
        <source>Luminanz RGB</source>
        <translation>Luminanz RGB</translation>
    </message>
    <message>
        <source>lineare Luminanz</source>
        <translation>lineare Luminanz</translation>
    </message>
    <message>
        <source>logarithmische Luminanz</source>
        <translation>logarithmische Luminanz</translation>
    </message>
    <message>
        <source>quadrische Luminanz</source>
        <translation>quadrische Luminanz</translation>
    </message>
    <message>
        <source>Farbsättigung</source>
        <translation>Farbsättigung</translation>
    </message>
    <message>
        <source>absolute Distanz</source>
        <translation>absolute Distanz</translation>
    </message>
    <message>
        <source>Focus Stacking MSE</source>
        <translation>Focus Stacking MSE</translation>
    </message>
    <message>
        <source>Focus Stacking MCE</source>
        <translation>Focus Stacking MCE</translation>
    </message>
    <message>
        <source>Focus Stacking Pyramid MSE</source>
        <translation>Focus Stacking Pyramid MSE</translation>
    </message>
    <message>
        <source>Focus Stacking Pyramid MCE</source>
        <translation>Focus Stacking Pyramid MCE</translation>
    </message>
    <message>
        <source>Focus Stacking RGB</source>
        <translation>Focus Stacking RGB</translation>
    </message>
    <message>
        <source>Focus Stacking Varianz</source>
        <translation>Focus Stacking Varianz</translation>
    </message>
    <message>
        <source>Focus Stacking Lin</source>
        <translation>Focus Stacking Lin</translation>
    </message>
    <message>
        <source>Focus Stacking Lum</source>
        <translation>Focus Stacking Lum</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>Halo-Anpassung</source>
        <translation>Halo-Anpassung</translation>
    </message>
    <message>
        <source>Entrauschung</source>
        <translation>Entrauschung</translation>
    </message>
    <message>
        <source>Nacht-Tag</source>
        <translation>Nacht-Tag</translation>
    </message>
    <message>
        <source>Glättung</source>
        <translation>Glättung</translation>
    </message>
    <message>
        <source>Focus Glättung</source>
        <translation>Fokus-Glättung</translation>
    </message>
    <message>
        <source>niedrig</source>
        <translation>niedrig</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>hoch</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>gering</translation>
    </message>
    <message>
        <source>scharf</source>
        <translation>scharf</translation>
    </message>
    <message>
        <source>weich</source>
        <translation>weich</translation>
    </message>
    <message>
        <source>Nacht</source>
        <translation>Nacht</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>hart</source>
        <translation>hart</translation>
    </message>
    <message>
        <source>tooltip Radius</source>
        <translation>Radius der Umgebung</translation>
    </message>
    <message>
        <source>tooltip Focus Radius</source>
        <translation>Radius der Schärfemessung</translation>
    </message>
    <message>
        <source>tooltip Halo Anpassung</source>
        <translation>Unterdrückt Lichthöfe an Kanten</translation>
    </message>
    <message>
        <source>tooltip Entrauschung</source>
        <translation>Rauschen der Gewichte glätten</translation>
    </message>
    <message>
        <source>tooltip Nacht-Tag</source>
        <translation>Dunklere oder hellere Belichtungen bevorzugen</translation>
    </message>
    <message>
        <source>tooltip Glättung</source>
        <translation>Übergänge zwischen den Belichtungen glätten</translation>
    </message>
    <message>
        <source>tooltip Focus Glättung</source>
        <translation>Übergänge zwischen den Schärfeebenen glätten</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHDRaverage</source>
        <translation>Mittelwert aller Belichtungen</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFastHDRentropy</source>
        <translation>Gewichtet nach dem Informationsgehalt</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFastHDRdistance</source>
        <translation>Gewichtet nach dem Abstand zur mittleren Helligkeit</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFastHDRrgrbgb</source>
        <translation>Gewichtet nach den Farbkanälen</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHDRlumentropy</source>
        <translation>Gewichtet nach Helligkeit und Informationsgehalt</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHDRlumrgb</source>
        <translation>Gewichtet nach Helligkeit und Farbe</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHDRlinear</source>
        <translation>Linear nach der Helligkeit gewichtet</translation>
    </message>
</context>
<context>
    <name>HDRPresetCombineWindow</name>
    <message>
        <source>Voreinstellungen kombinieren</source>
        <translation>Voreinstellungen kombinieren</translation>
    </message>
    <message>
        <source>PostProcessing Preset A</source>
        <translation>Erste Voreinstellung (A)</translation>
    </message>
    <message>
        <source>PostProcessing Preset B</source>
        <translation>Zweite Voreinstellung (B)</translation>
    </message>
    <message>
        <source>tooltip Preset Groupbox A</source>
        <translation>Vorschau der ersten Voreinstellung</translation>
    </message>
    <message>
        <source>tooltip Preset Groupbox B</source>
        <translation>Vorschau der zweiten Voreinstellung</translation>
    </message>
    <message>
        <source>tooltip Preset Groupbox Result</source>
        <translation>Vorschau der kombinierten Voreinstellung</translation>
    </message>
    <message>
        <source>Addieren</source>
        <translation>Addieren</translation>
    </message>
    <message>
        <source>Kombinieren</source>
        <translation>Kombinieren</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Kombinieren ausführen</source>
        <translation>Kombinieren ausführen</translation>
    </message>
    <message>
        <source>Kombinieren abbrechen</source>
        <translation>Kombinieren abbrechen</translation>
    </message>
    <message>
        <source>HDRPresetCombineWindow Addition</source>
        <translation>Die Operatoren der Voreinstellung A werden vor denen der Voreinstellung B ausgeführt. Das Ergebnis wird als neue Benutzer-Voreinstellung gespeichert.</translation>
    </message>
    <message>
        <source>Vergeben sie einen Namen:</source>
        <translation>Vergeben sie einen Namen:</translation>
    </message>
</context>
<context>
    <name>HDRAlgorithmBrowser</name>
    <message>
        <source>Varianten-Browser</source>
        <translation>Varianten-Browser</translation>
    </message>
    <message>
        <source>Browser schließen</source>
        <translation>Browser schließen</translation>
    </message>
    <message>
        <source>tooltip VariantenBrowser schließen</source>
        <translation>Schließt den Browser, ohne eine Variante zu übernehmen.</translation>
    </message>
</context>
<context>
    <name>HDRHistoryView</name>
    <message>
        <source>History Viewer</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>Bilder</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>Projekte</source>
        <translation>Projekte</translation>
    </message>
    <message>
        <source>heute</source>
        <translation>heute</translation>
    </message>
    <message>
        <source>1 Woche</source>
        <translation>1 Woche</translation>
    </message>
    <message>
        <source>1 Monat</source>
        <translation>1 Monat</translation>
    </message>
    <message>
        <source>3 Monate</source>
        <translation>3 Monate</translation>
    </message>
    <message>
        <source>1 Jahr</source>
        <translation>1 Jahr</translation>
    </message>
    <message>
        <source>alle</source>
        <translation>alle</translation>
    </message>
    <message>
        <source>History löschen</source>
        <translation>Verlauf löschen</translation>
    </message>
    <message>
        <source>Automatisch</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>History Exit</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>tooltip Histoyview ImageButton</source>
        <translation>Zeigt die Einträge einzelner Bilder und Belichtungsreihen.</translation>
    </message>
    <message>
        <source>tooltip Histoyview ProjectButton</source>
        <translation>Zeigt die Einträge von Projekten.</translation>
    </message>
    <message>
        <source>Tooltip History Daysback</source>
        <translation>Zeigt nur Einträge der gewählten Zeitspanne.</translation>
    </message>
    <message>
        <source>tooltip History löschen</source>
        <translation>Löscht alle Einträge des Verlaufs.</translation>
    </message>
    <message>
        <source>tooltip History automatisch</source>
        <translation>Blättert automatisch durch die Einträge.</translation>
    </message>
    <message>
        <source>tooltip Historyview verlassen</source>
        <translation>Schließt den Verlauf.</translation>
    </message>
    <message>
        <source>History löschen?</source>
        <translation>Verlauf löschen?</translation>
    </message>
    <message>
        <source>Wollen Sie alle History Einträge endgültig löschen?</source>
        <translation>Wollen Sie alle Einträge des Verlaufs endgültig löschen?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>keine Einträge gefunden</source>
        <translation>keine Einträge gefunden</translation>
    </message>
    <message>
        <source>Eintrag</source>
        <translation>Eintrag</translation>
    </message>
    <message>
        <source>Auflösung</source>
        <translation>Auflösung</translation>
    </message>
    <message>
        <source>Megapixel</source>
        <translation>Megapixel</translation>
    </message>
    <message>
        <source>Kameradaten</source>
        <translation>Kameradaten</translation>
    </message>
    <message>
        <source>Hinzugefügt</source>
        <translation>Hinzugefügt</translation>
    </message>
</context>
<context>
    <name>CCropWindow</name>
    <message>
        <source>Crop Window Title</source>
        <translation>Zuschneiden und Bildtext</translation>
    </message>
    <message>
        <source>Crop Window Exposure Series Title</source>
        <translation>Belichtungsreihe zuschneiden</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>tooltip Crop Window Speichern</source>
        <translation>Das Bild speichern</translation>
    </message>
    <message>
        <source>tooltip Crop Window Abbrechen</source>
        <translation>Nichts speichern</translation>
    </message>
    <message>
        <source>tooltip Crop Window Exposure Series Übernehmen</source>
        <translation>Die Belichtungsreihe übernehmen</translation>
    </message>
    <message>
        <source>tooltip Crop Window Exposure Series Abbrechen</source>
        <translation>Die Belichtungsreihe unverändert lassen</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Free</source>
        <translation>frei</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Free_AB_Fixed</source>
        <translation>Seitenverhältnis des Bildes</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Free_AB</source>
        <translation>benutzerdefiniert</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Foto</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Mittelformat_Kleinst</source>
        <translation>Mittelformat 4,5 x 6</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Mittelformat_Klassisch</source>
        <translation>Mittelformat 6 x 6</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Mittelformat_Rechteckig</source>
        <translation>Mittelformat 6 x 7</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Mittelformat_Gross</source>
        <translation>Mittelformat 6 x 9</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Pocket_Film</source>
        <translation>Pocketfilm</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Instamatic_Filme</source>
        <translation>Instamatic-Film</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Kleinbild_Halbformate</source>
        <translation>Kleinbild-Halbformat</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Minox_Filme</source>
        <translation>Minox-Film</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Portraet</source>
        <translation>Verhältnis</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Din_A4</source>
        <translation>DIN A4</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Din_B4</source>
        <translation>DIN B4</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Din_C4</source>
        <translation>DIN C4</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Din_D4</source>
        <translation>DIN D4</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Goldener_Schnitt</source>
        <translation>Goldener Schnitt</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Postkarte</source>
        <translation>Postkarte</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Postkarte_Gross</source>
        <translation>Postkarte groß</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Postkarte_US</source>
        <translation>Postkarte USA</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Postkarte_US_Gross</source>
        <translation>Postkarte USA groß</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Monitor</source>
        <translation>Bildschirm</translation>
    </message>
    <message>
        <source>(hoch)</source>
        <translation>(hoch)</translation>
    </message>
    <message>
        <source>Texteingabe</source>
        <translation>Texteingabe</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>tooltip Crop Window Reset</source>
        <translation>Alles auf die Anfangswerte zurücksetzen</translation>
    </message>
    <message>
        <source>tooltip Crop Window Reset Aspect Ratio</source>
        <translation>Auswahl auf den Anfangsausschnitt zurücksetzen</translation>
    </message>
    <message>
        <source>tooltip Crop Window Aspect Ratio</source>
        <translation>Seitenverhältnis des Ausschnitts</translation>
    </message>
    <message>
        <source>tooltip Crop Window Aspect Ratio Value A</source>
        <translation>Breite des Seitenverhältnisses</translation>
    </message>
    <message>
        <source>tooltip Crop Window Aspect Ratio Value B</source>
        <translation>Höhe des Seitenverhältnisses</translation>
    </message>
    <message>
        <source>tooltip Crop Window Helplines None</source>
        <translation>Keine Hilfslinien</translation>
    </message>
    <message>
        <source>tooltip Crop Window Helplines GoldenerSchnitt</source>
        <translation>Hilfslinien im Goldenen Schnitt</translation>
    </message>
    <message>
        <source>tooltip Crop Window Helplines Drittel</source>
        <translation>Hilfslinien nach der Drittelregel</translation>
    </message>
    <message>
        <source>tooltip Crop Window Helplines GoldenSpiral</source>
        <translation>Goldene Spirale</translation>
    </message>
    <message>
        <source>tooltip Crop Window Center Marking</source>
        <translation>Mitte des Ausschnitts markieren</translation>
    </message>
    <message>
        <source>tooltip Crop Window Helplines GoldenSpiral FlipX</source>
        <translation>Spirale waagerecht spiegeln</translation>
    </message>
    <message>
        <source>tooltip Crop Window Helplines GoldenSpiral FlipY</source>
        <translation>Spirale senkrecht spiegeln</translation>
    </message>
    <message>
        <source>tooltip Crop Window SubTitle</source>
        <translation>Bildtext, der in das gespeicherte Bild geschrieben wird</translation>
    </message>
    <message>
        <source>tooltip Crop Window Background</source>
        <translation>Bildtext auf abgedunkeltem Hintergrund</translation>
    </message>
    <message>
        <source>tooltip Crop Window Font Small</source>
        <translation>Kleine Schrift</translation>
    </message>
    <message>
        <source>tooltip Crop Window Font Normal</source>
        <translation>Mittlere Schrift</translation>
    </message>
    <message>
        <source>tooltip Crop Window Font Large</source>
        <translation>Große Schrift</translation>
    </message>
    <message>
        <source>tooltip Crop Window Position Bottom</source>
        <translation>Bildtext unten</translation>
    </message>
    <message>
        <source>tooltip Crop Window Position Top</source>
        <translation>Bildtext oben</translation>
    </message>
</context>
<context>
    <name>HDRMainWindow</name>
    <message>
        <source>Seite nicht geöffnet</source>
        <translation>Seite nicht geöffnet</translation>
    </message>
    <message>
        <source>Die Seite %1 kann nicht geöffnet werden: Auf diesem System ist kein Web-Browser eingerichtet.</source>
        <translation>Die Seite %1 kann nicht geöffnet werden: Auf diesem System ist kein Web-Browser eingerichtet.</translation>
    </message>
    <message>
        <source>Hilfe nicht geöffnet</source>
        <translation>Hilfe nicht geöffnet</translation>
    </message>
    <message>
        <source>Die Hilfe kann nicht angezeigt werden: Die Datei %1 fehlt.</source>
        <translation>Die Hilfe kann nicht angezeigt werden: Die Datei %1 fehlt.</translation>
    </message>
    <message>
        <source>Die Hilfe %1 kann nicht angezeigt werden: Auf diesem System ist kein PDF-Programm eingerichtet.</source>
        <translation>Die Hilfe %1 kann nicht angezeigt werden: Auf diesem System ist kein PDF-Programm eingerichtet.</translation>
    </message>
</context>
<context>
    <name>FilmTypeCatalogue</name>
    <message>
        <source>Filmtyp „%1“: Wert „%2“ von „%3“ ist keine endliche Zahl (als 0 gelesen)</source>
        <translation>Filmtyp „%1“: Wert „%2“ von „%3“ ist keine endliche Zahl (als 0 gelesen)</translation>
    </message>
</context>
<context>
    <name>CGeometryPainter</name>
    <message>
        <source>Geometry Painter</source>
        <translation>Geometrie-Masken bearbeiten</translation>
    </message>
    <message>
        <source>Rundung</source>
        <translation>Rundung</translation>
    </message>
    <message>
        <source>Raute</source>
        <translation>Raute</translation>
    </message>
    <message>
        <source>Rechteck</source>
        <translation>Rechteck</translation>
    </message>
    <message>
        <source>Schärfe</source>
        <translation>Schärfe</translation>
    </message>
    <message>
        <source>Weich</source>
        <translation>Weich</translation>
    </message>
    <message>
        <source>Scharf</source>
        <translation>Scharf</translation>
    </message>
    <message>
        <source>Stärke</source>
        <translation>Stärke</translation>
    </message>
    <message>
        <source>Gering</source>
        <translation>Gering</translation>
    </message>
    <message>
        <source>Hoch</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Darstellung stark</source>
        <translation>Darstellung stark</translation>
    </message>
    <message>
        <source>Darstellung normal</source>
        <translation>Darstellung normal</translation>
    </message>
    <message>
        <source>Darstellung schwach</source>
        <translation>Darstellung schwach</translation>
    </message>
    <message>
        <source>Alle Geometrien löschen</source>
        <translation>Alle Geometrien löschen</translation>
    </message>
    <message>
        <source>Sollen alle Geometrien wirklich gelöscht werden?</source>
        <translation>Sollen alle Geometrien wirklich gelöscht werden?</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Exponent</source>
        <translation>Form der gewählten Geometrie: von der Raute über die Ellipse zum Rechteck.</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Sharpness</source>
        <translation>Schärfe des Randes der gewählten Geometrie.</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Intensity</source>
        <translation>Stärke der Wirkung in der gewählten Geometrie.</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Reset</source>
        <translation>Alle Geometrien löschen.</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Beenden</source>
        <translation>Fenster schließen; alle Änderungen sind bereits übernommen.</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Add Positive</source>
        <translation>Eine Geometrie hinzufügen, in der der Effekt wirkt.</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Add Negative</source>
        <translation>Eine Geometrie hinzufügen, in der der Effekt entfernt wird.</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Invert Selected</source>
        <translation>Die gewählte Geometrie umkehren (positiv/negativ).</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Duplicate Selected</source>
        <translation>Die gewählte Geometrie verdoppeln.</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Delete Selected</source>
        <translation>Die gewählte Geometrie löschen.</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Invert All</source>
        <translation>Alle Geometrien umkehren.</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Display Geometries None</source>
        <translation>Keine Masken einblenden.</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Display Geometries Single</source>
        <translation>Die Maske der gewählten Geometrie einblenden; Rechtsklick wählt die Stärke.</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Display Geometries All</source>
        <translation>Die Masken aller Geometrien einblenden; Rechtsklick wählt die Stärke.</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Select Next Geometry</source>
        <translation>Die nächste Geometrie wählen.</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Select Previous Geometry</source>
        <translation>Die vorige Geometrie wählen.</translation>
    </message>
</context>
<context>
    <name>CStencilPainter</name>
    <message>
        <source>Stencil Painter</source>
        <translation>Retusche</translation>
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
        <translation>Größe</translation>
    </message>
    <message>
        <source>Selektierter Bereich</source>
        <translation>Selektierter Bereich</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Korrektureinheiten</source>
        <translation>Korrektureinheiten</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Korrektur löschen</source>
        <translation>Korrektur löschen</translation>
    </message>
    <message>
        <source>Soll die ausgewählte Korrektur wirklich gelöscht werden?</source>
        <translation>Soll die ausgewählte Korrektur wirklich gelöscht werden?</translation>
    </message>
    <message>
        <source>Alle Korrekturen löschen</source>
        <translation>Alle Korrekturen löschen</translation>
    </message>
    <message>
        <source>Sollen alle Korrekturen wirklich gelöscht werden?</source>
        <translation>Sollen alle Korrekturen wirklich gelöscht werden?</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Zoom</source>
        <translation>Vergrößerung der Ansicht</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Show Variation</source>
        <translation>Variationsansicht: macht Staub und Kratzer sichtbar</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Variation Intensity</source>
        <translation>Stärke der Variationsansicht</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Stencil Active</source>
        <translation>Korrekturen im Bild anzeigen</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Show Sources</source>
        <translation>Alle Quellbereiche anzeigen</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Recalc All</source>
        <translation>Alle automatischen Quellbereiche neu suchen</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Delete All</source>
        <translation>Alle Korrekturen löschen</translation>
    </message>
    <message>
        <source>tooltip Stencil Window New Stencil</source>
        <translation>Neue Korrektur: der nächste Klick ins Bild setzt sie</translation>
    </message>
    <message>
        <source>tooltip Stencil Window New Stencil Size</source>
        <translation>Größe neuer Korrekturen</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Stencil Size</source>
        <translation>Größe der ausgewählten Korrektur</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Best Match</source>
        <translation>Quellbereich wieder automatisch suchen</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Delete</source>
        <translation>Ausgewählte Korrektur löschen</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Finish</source>
        <translation>Retusche beenden</translation>
    </message>
</context>
<context>
    <name>CTextureSelector</name>
    <message>
        <source>Texture Selector</source>
        <translation>Textur-Auswahl</translation>
    </message>
</context>
<context>
    <name>CRawModule</name>
    <message>
        <source>Raw Adjust Window</source>
        <translation>RAW-Anpassung</translation>
    </message>
    <message>
        <source>Unbearbeitet</source>
        <translation>Unbearbeitet</translation>
    </message>
    <message>
        <source>Anwenden</source>
        <translation>Anwenden</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Reset To Defaults</source>
        <translation>Setzt alle Werte auf ihre Standardwerte zurück. Name und Profil bleiben erhalten.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Anwenden</source>
        <translation>Wendet die Einstellungen auf alle Bilder der Belichtungsreihe an und schließt das Fenster.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Schließen</source>
        <translation>Schließt das Fenster, ohne die Einstellungen anzuwenden.</translation>
    </message>
    <message>
        <source>Einstellungen zurücksetzen</source>
        <translation>Einstellungen zurücksetzen</translation>
    </message>
    <message>
        <source>Sollen alle Einstellungen auf Standardwerte zurückgesetzt werden?</source>
        <translation>Sollen alle Einstellungen auf Standardwerte zurückgesetzt werden?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Nein</translation>
    </message>
</context>
<context>
    <name>CRawModuleSelector</name>
    <message>
        <source>tooltip Raw Adjust Window Category Selector All</source>
        <translation>Alle Gruppen anzeigen</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Category Selector %1</source>
        <translation>Nur die Gruppe „%1“ anzeigen</translation>
    </message>
</context>
<context>
    <name>CRawModuleOptions</name>
    <message>
        <source>tooltip Raw Adjust Window Preview Mode</source>
        <translation>Vorschau: mit dem verkleinerten Vorschaubild (schnell) oder mit dem Bild in voller Größe rechnen.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Smooth Transform</source>
        <translation>Vergrößerte Vorschau geglättet darstellen.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Zoom</source>
        <translation>Vergrößerung der Vorschau</translation>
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
        <translation>Automatisch einpassen</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window DistortionAutofit</source>
        <translation>Passt das korrigierte Bild automatisch in den Rahmen ein.</translation>
    </message>
    <message>
        <source>360-Grad Panorama-Modus</source>
        <translation>360-Grad Panorama-Modus</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window PanoramaMode</source>
        <translation>360-Grad Panorama-Modus: die Ränder gehen ineinander über.</translation>
    </message>
</context>
<context>
    <name>CRawModuleExposure</name>
    <message>
        <source>Masterbild</source>
        <translation>Masterbild</translation>
    </message>
</context>
<context>
    <name>CRawModuleControls</name>
    <message>
        <source>Bereich zurücksetzen</source>
        <translation>Bereich zurücksetzen</translation>
    </message>
    <message>
        <source>Sollen die Einstellungen von diesem Bereich auf Standardwerte zurückgesetzt werden?</source>
        <translation>Sollen die Einstellungen von diesem Bereich auf Standardwerte zurückgesetzt werden?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Grid</source>
        <translation>Blendet ein Raster über der Vorschau ein.</translation>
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
        <translation>Größe</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Grid Size</source>
        <translation>Größe der Rasterzellen.</translation>
    </message>
    <message>
        <source>Sichtbarkeit</source>
        <translation>Sichtbarkeit</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Grid Visibility</source>
        <translation>Sichtbarkeit des Rasters.</translation>
    </message>
    <message>
        <source>Farbe</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Weißabgleich Farbe Pipette</source>
        <translation>Weißabgleichsfarbe mit der Pipette aus dem Bild aufnehmen.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Weißabgleich Farbe Zurücksetzen</source>
        <translation>Weißabgleichsfarbe zurücksetzen.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Group Defaults</source>
        <translation>Setzt diesen Bereich auf Standardwerte zurück.</translation>
    </message>
</context>
<context>
    <name>CRawModuleProfileControls</name>
    <message>
        <source>tooltip Raw Adjust Window Reset To Profile</source>
        <translation>Setzt die Einstellungen auf die gespeicherten Werte des Profils zurück.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window List Of Profiles</source>
        <translation>Die Kameraprofile.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Save Profile</source>
        <translation>Speichert die Einstellungen im Profil.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Set Auto Profile</source>
        <translation>Wählt das Profil der geladenen Kamera.</translation>
    </message>
    <message>
        <source>Profile (%1):</source>
        <translation>Profile (%1):</translation>
    </message>
    <message>
        <source>Einstellungen zurücksetzen</source>
        <translation>Einstellungen zurücksetzen</translation>
    </message>
    <message>
        <source>Sollen die Einstellungen auf die gespeicherten Werte zurückgesetzt werden?</source>
        <translation>Sollen die Einstellungen auf die gespeicherten Werte zurückgesetzt werden?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Einstellungen speichern</source>
        <translation>Einstellungen speichern</translation>
    </message>
    <message>
        <source>Sollen die Einstellungen gespeichert werden?</source>
        <translation>Sollen die Einstellungen gespeichert werden?</translation>
    </message>
    <message>
        <source>Profil speichern</source>
        <translation>Profil speichern</translation>
    </message>
    <message>
        <source>Soll das Profil gespeichert werden?</source>
        <translation>Soll das Profil gespeichert werden?</translation>
    </message>
</context>
<context>
    <name>CRawModuleSliderDescContainer</name>
    <message>
        <source>Temperatur</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>kalt</source>
        <translation>kalt</translation>
    </message>
    <message>
        <source>warm</source>
        <translation>warm</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Weißabgleich Temperatur</source>
        <translation>Farbtemperatur des Weißabgleichs in Kelvin.</translation>
    </message>
    <message>
        <source>Qualität</source>
        <translation>Qualität</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>gering</translation>
    </message>
    <message>
        <source>hoch </source>
        <translation>hoch </translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Qualität</source>
        <translation>Qualitätsstufe von Entrauschen und Schärfen.</translation>
    </message>
    <message>
        <source>Entrauschen</source>
        <translation>Entrauschen</translation>
    </message>
    <message>
        <source>niedrig</source>
        <translation>niedrig</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>hoch</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Entrauschen</source>
        <translation>Stärke der Rauschentfernung.</translation>
    </message>
    <message>
        <source>Farbwolken</source>
        <translation>Farbwolken</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation>schwach</translation>
    </message>
    <message>
        <source>stark</source>
        <translation>stark</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Farbwolken</source>
        <translation>Entfernt farbige Rauschwolken.</translation>
    </message>
    <message>
        <source>Banding</source>
        <translation>Banding</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Banding</source>
        <translation>Entfernt Streifen (Banding).</translation>
    </message>
    <message>
        <source>Glätten</source>
        <translation>Glätten</translation>
    </message>
    <message>
        <source>rau</source>
        <translation>rau</translation>
    </message>
    <message>
        <source>glatt</source>
        <translation>glatt</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Glätten</source>
        <translation>Glättet das Bild.</translation>
    </message>
    <message>
        <source>Hotpixel</source>
        <translation>Hotpixel</translation>
    </message>
    <message>
        <source>scharf</source>
        <translation>scharf</translation>
    </message>
    <message>
        <source>weich</source>
        <translation>weich</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Hotpixel</source>
        <translation>Entfernt Hotpixel.</translation>
    </message>
    <message>
        <source>Schärfen</source>
        <translation>Schärfen</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Schärfen</source>
        <translation>Stärke der Schärfung.</translation>
    </message>
    <message>
        <source>Cyan/Rot</source>
        <translation>Cyan/Rot</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>Rot</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance CyanRot</source>
        <translation>Balance zwischen Cyan und Rot.</translation>
    </message>
    <message>
        <source>Magenta/Grün</source>
        <translation>Magenta/Grün</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Grün</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance MagentaGrün</source>
        <translation>Balance zwischen Magenta und Grün.</translation>
    </message>
    <message>
        <source>Gelb/Blau</source>
        <translation>Gelb/Blau</translation>
    </message>
    <message>
        <source>Gelb</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Blau</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance GelbBlau</source>
        <translation>Balance zwischen Gelb und Blau.</translation>
    </message>
    <message>
        <source>Weiß</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>dunkel</source>
        <translation>dunkel</translation>
    </message>
    <message>
        <source>hell</source>
        <translation>hell</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Weiß</source>
        <translation>Helligkeit der Weißtöne.</translation>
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
        <translation>Cyan-Rot-Balance der Weißtöne.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Weiß MagentaGrün</source>
        <translation>Magenta-Grün-Balance der Weißtöne.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Weiß GelbBlau</source>
        <translation>Gelb-Blau-Balance der Weißtöne.</translation>
    </message>
    <message>
        <source>Schwarz</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Schwarz</source>
        <translation>Helligkeit der Schwarztöne.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Schwarz CyanRot</source>
        <translation>Cyan-Rot-Balance der Schwarztöne.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Schwarz MagentaGrün</source>
        <translation>Magenta-Grün-Balance der Schwarztöne.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Schwarz GelbBlau</source>
        <translation>Gelb-Blau-Balance der Schwarztöne.</translation>
    </message>
    <message>
        <source>Brillianz</source>
        <translation>Brillianz</translation>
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
        <translation>Brillanz des Bildes.</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Helligkeit</source>
        <translation>Helligkeit (Gamma) des Bildes.</translation>
    </message>
    <message>
        <source>Dynamische Helligkeit</source>
        <translation>Dynamische Helligkeit</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Dynamische Helligkeit</source>
        <translation>Dynamische Helligkeit des Bildes.</translation>
    </message>
    <message>
        <source>Kontrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Kontrast</source>
        <translation>Kontrast des Bildes.</translation>
    </message>
    <message>
        <source>Schatten</source>
        <translation>Schatten</translation>
    </message>
    <message>
        <source>dunkler</source>
        <translation>dunkler</translation>
    </message>
    <message>
        <source>heller</source>
        <translation>heller</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Schatten</source>
        <translation>Hellt die Schatten auf oder dunkelt sie ab.</translation>
    </message>
    <message>
        <source>Lichter</source>
        <translation>Lichter</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Lichter</source>
        <translation>Hellt die Lichter auf oder dunkelt sie ab.</translation>
    </message>
    <message>
        <source>Schwarzpunkt</source>
        <translation>Schwarzpunkt</translation>
    </message>
    <message>
        <source>schwarz</source>
        <translation>schwarz</translation>
    </message>
    <message>
        <source>grau</source>
        <translation>grau</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Schwarzpunkt</source>
        <translation>Schwarzpunkt des Bildes.</translation>
    </message>
    <message>
        <source>Weißpunkt</source>
        <translation>Weißpunkt</translation>
    </message>
    <message>
        <source>weiß</source>
        <translation>weiß</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Weißpunkt</source>
        <translation>Weißpunkt des Bildes.</translation>
    </message>
    <message>
        <source>Klarheit</source>
        <translation>Klarheit</translation>
    </message>
    <message>
        <source>klar</source>
        <translation>klar</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Klarheit</source>
        <translation>Stärke der Klarheit.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Klarheit Schatten</source>
        <translation>Gewicht der Klarheit in den Schatten.</translation>
    </message>
    <message>
        <source>Mitteltöne</source>
        <translation>Mitteltöne</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Klarheit Mitteltöne</source>
        <translation>Gewicht der Klarheit in den Mitteltönen.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Klarheit Lichter</source>
        <translation>Gewicht der Klarheit in den Lichtern.</translation>
    </message>
    <message>
        <source>Mikrodetails</source>
        <translation>Mikrodetails</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Mikrodetails</source>
        <translation>Stärke der Mikrodetails.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Mikrodetails Schatten</source>
        <translation>Gewicht der Mikrodetails in den Schatten.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Mikrodetails Mitteltöne</source>
        <translation>Gewicht der Mikrodetails in den Mitteltönen.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Mikrodetails Lichter</source>
        <translation>Gewicht der Mikrodetails in den Lichtern.</translation>
    </message>
    <message>
        <source>Beugung Grün</source>
        <translation>Beugung Grün</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Beugung Grün</source>
        <translation>Verschiebt den Grünkanal gegen chromatische Aberration.</translation>
    </message>
    <message>
        <source>Beugung Blau</source>
        <translation>Beugung Blau</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Beugung Blau</source>
        <translation>Verschiebt den Blaukanal gegen chromatische Aberration.</translation>
    </message>
    <message>
        <source>Beugung Rot</source>
        <translation>Beugung Rot</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Beugung Rot</source>
        <translation>Verschiebt den Rotkanal gegen chromatische Aberration.</translation>
    </message>
    <message>
        <source>Aberrationsk.</source>
        <translation>Aberrationsk.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Aberrationskorrektur</source>
        <translation>Stärke der Aberrationskorrektur.</translation>
    </message>
    <message>
        <source>Farbdynamik</source>
        <translation>Farbdynamik</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Farbdynamik</source>
        <translation>Farbdynamik (Lebendigkeit) des Bildes.</translation>
    </message>
    <message>
        <source>Leuchtkraft</source>
        <translation>Leuchtkraft</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Leuchtkraft</source>
        <translation>Leuchtkraft der Farben.</translation>
    </message>
    <message>
        <source>farblos</source>
        <translation>farblos</translation>
    </message>
    <message>
        <source>farbig</source>
        <translation>farbig</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Schatten</source>
        <translation>Farbigkeit der Schatten.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Lichter</source>
        <translation>Farbigkeit der Lichter.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Rot</source>
        <translation>Verstärkt oder schwächt die Rottöne.</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Orange</source>
        <translation>Verstärkt oder schwächt die Orangetöne.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Gelb</source>
        <translation>Verstärkt oder schwächt die Gelbtöne.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Grün</source>
        <translation>Verstärkt oder schwächt die Grüntöne.</translation>
    </message>
    <message>
        <source>Himmelblau</source>
        <translation>Himmelblau</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Himmelblau</source>
        <translation>Verstärkt oder schwächt die Himmelblautöne.</translation>
    </message>
    <message>
        <source>Königsblau</source>
        <translation>Königsblau</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Königsblau</source>
        <translation>Verstärkt oder schwächt die Königsblautöne.</translation>
    </message>
    <message>
        <source>Violett</source>
        <translation>Violett</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Violett</source>
        <translation>Verstärkt oder schwächt die Violetttöne.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Magenta</source>
        <translation>Verstärkt oder schwächt die Magentatöne.</translation>
    </message>
    <message>
        <source>Randlicht</source>
        <translation>Randlicht</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Randlicht</source>
        <translation>Dunkelt die Bildränder ab oder hellt sie auf.</translation>
    </message>
    <message>
        <source>Linsenkorrektur</source>
        <translation>Linsenkorrektur</translation>
    </message>
    <message>
        <source>Tonne</source>
        <translation>Tonne</translation>
    </message>
    <message>
        <source>Kissen</source>
        <translation>Kissen</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Linsenkorrektur</source>
        <translation>Korrigiert Tonnen- und Kissenverzeichnung.</translation>
    </message>
    <message>
        <source>Drehung</source>
        <translation>Drehung</translation>
    </message>
    <message>
        <source>links</source>
        <translation>links</translation>
    </message>
    <message>
        <source>rechts</source>
        <translation>rechts</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Drehung</source>
        <translation>Dreht das Bild in Winkelminuten.</translation>
    </message>
    <message>
        <source>Vertikal</source>
        <translation>Vertikal</translation>
    </message>
    <message>
        <source>vorn</source>
        <translation>vorn</translation>
    </message>
    <message>
        <source>hinten</source>
        <translation>hinten</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Vertikal</source>
        <translation>Vertikale Perspektive.</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Horizontal</source>
        <translation>Horizontale Perspektive.</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>kleiner</source>
        <translation>kleiner</translation>
    </message>
    <message>
        <source>größer</source>
        <translation>größer</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Zoom</source>
        <translation>Vergrößert oder verkleinert das Bild.</translation>
    </message>
    <message>
        <source>Trapez L-R</source>
        <translation>Trapez L-R</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Trapez Vertikal</source>
        <translation>Trapezkorrektur links gegen rechts.</translation>
    </message>
    <message>
        <source>Trapez O-U</source>
        <translation>Trapez O-U</translation>
    </message>
    <message>
        <source>oben</source>
        <translation>oben</translation>
    </message>
    <message>
        <source>unten</source>
        <translation>unten</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Trapez Horizontal</source>
        <translation>Trapezkorrektur oben gegen unten.</translation>
    </message>
    <message>
        <source>Strecken L-R</source>
        <translation>Strecken L-R</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Strecken Horizontal</source>
        <translation>Streckt das Bild von links nach rechts.</translation>
    </message>
    <message>
        <source>Strecken O-U</source>
        <translation>Strecken O-U</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Strecken Vertikal</source>
        <translation>Streckt das Bild von oben nach unten.</translation>
    </message>
    <message>
        <source>Aspekt</source>
        <translation>Aspekt</translation>
    </message>
    <message>
        <source>schmal</source>
        <translation>schmal</translation>
    </message>
    <message>
        <source>breit</source>
        <translation>breit</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Aspekt</source>
        <translation>Seitenverhältnis des Bildes.</translation>
    </message>
    <message>
        <source>Verschiebung L-R</source>
        <translation>Verschiebung L-R</translation>
    </message>
    <message>
        <source>rechts </source>
        <translation>rechts </translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Verschiebung L-R</source>
        <translation>Verschiebt das Bild nach links oder rechts.</translation>
    </message>
    <message>
        <source>Verschiebung O-U</source>
        <translation>Verschiebung O-U</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Verschiebung O-U</source>
        <translation>Verschiebt das Bild nach oben oder unten.</translation>
    </message>
    <message>
        <source>Dunst &amp; Nebel</source>
        <translation>Dunst &amp; Nebel</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX DunstNebel</source>
        <translation>Fügt Dunst und Nebel hinzu.</translation>
    </message>
    <message>
        <source>Spitzlichter retten</source>
        <translation>Spitzlichter retten</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Spitzlichter Retten</source>
        <translation>Rettet überstrahlte Spitzlichter.</translation>
    </message>
    <message>
        <source>Sepia</source>
        <translation>Sepia</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Sepia</source>
        <translation>Sepia-Tönung.</translation>
    </message>
    <message>
        <source>Filmkorn</source>
        <translation>Filmkorn</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Filmkorn</source>
        <translation>Fügt Filmkorn hinzu.</translation>
    </message>
    <message>
        <source>Verlauf oben</source>
        <translation>Verlauf oben</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Verlauf Oben</source>
        <translation>Verlaufsfilter vom oberen Rand.</translation>
    </message>
    <message>
        <source>Verlauf unten</source>
        <translation>Verlauf unten</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Verlauf Unten</source>
        <translation>Verlaufsfilter vom unteren Rand.</translation>
    </message>
    <message>
        <source>Verlauf links</source>
        <translation>Verlauf links</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Verlauf Links</source>
        <translation>Verlaufsfilter vom linken Rand.</translation>
    </message>
    <message>
        <source>Verlauf rechts</source>
        <translation>Verlauf rechts</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Verlauf Rechts</source>
        <translation>Verlaufsfilter vom rechten Rand.</translation>
    </message>
</context>
<context>
    <name>CRawModuleSpinBoxDescContainer</name>
    <message>
        <source>tooltip Raw Adjust Window Weißabgleich Farbe</source>
        <translation>Rot-, Grün- und Blauanteil der Weißabgleichsfarbe.</translation>
    </message>
</context>
<context>
    <name>CRawModuleValueContainer</name>
    <message>
        <source>Weißabgleich</source>
        <translation>Weißabgleich</translation>
    </message>
    <message>
        <source>Entrauschen / Schärfen</source>
        <translation>Entrauschen / Schärfen</translation>
    </message>
    <message>
        <source>Farbbalance</source>
        <translation>Farbbalance</translation>
    </message>
    <message>
        <source>Belichtung</source>
        <translation>Belichtung</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>Detail</translation>
    </message>
    <message>
        <source>Farbe</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Palette</source>
        <translation>Palette</translation>
    </message>
    <message>
        <source>Verzeichnung</source>
        <translation>Verzeichnung</translation>
    </message>
    <message>
        <source>FX</source>
        <translation>FX</translation>
    </message>
    <message>
        <source>Allgemein</source>
        <translation>Allgemein</translation>
    </message>
</context>
<context>
    <name>HDRBatchExposureWidget</name>
    <message>
        <source>Batch gefundene Bildreihe</source>
        <translation>Gefundene Bildreihe: das Häkchen nimmt sie in die Stapelverarbeitung auf, das Kontextmenü bietet weitere Schritte.</translation>
    </message>
    <message>
        <source>Browser gefundene Bildreihe</source>
        <translation>Gefundene Bildreihe: ein Doppelklick auf die Vorschau öffnet sie.</translation>
    </message>
    <message>
        <source>Als Projekt öffnen</source>
        <translation>Als Projekt öffnen</translation>
    </message>
    <message>
        <source>Bild deaktivieren</source>
        <translation>Bild deaktivieren</translation>
    </message>
    <message>
        <source>Bild entfernen</source>
        <translation>Bild entfernen</translation>
    </message>
    <message>
        <source>Bild in neue Reihe verschieben</source>
        <translation>Bild in neue Reihe verschieben</translation>
    </message>
    <message>
        <source>Bild ausschneiden</source>
        <translation>Bild ausschneiden</translation>
    </message>
    <message>
        <source>Bild einfügen</source>
        <translation>Bild einfügen</translation>
    </message>
</context>
<context>
    <name>HDRBatchWindow</name>
    <message>
        <source>Previews der gefundenen Bilder werden erzeugt...</source>
        <translation>Previews der gefundenen Bilder werden erzeugt...</translation>
    </message>
    <message>
        <source>Progress Stapelverarbeitung starten</source>
        <translation>Progress Stapelverarbeitung starten</translation>
    </message>
    <message>
        <source>Wird abgebrochen</source>
        <translation>Wird abgebrochen</translation>
    </message>
    <message>
        <source>Der Quellordner wird nach Dateien durchsucht.</source>
        <translation>Der Quellordner wird nach Dateien durchsucht.</translation>
    </message>
    <message>
        <source>Der Quellordner enthält keine Bilddateien.</source>
        <translation>Der Quellordner enthält keine Bilddateien.</translation>
    </message>
    <message>
        <source>Order wird nach Bildmaterial durchsucht...</source>
        <translation>Order wird nach Bildmaterial durchsucht...</translation>
    </message>
    <message>
        <source>%1 Bilder in %2 Serien geladen, %3 Dateien übersprungen</source>
        <translation>%1 Bilder in %2 Serien geladen, %3 Dateien übersprungen</translation>
    </message>
    <message>
        <source>Bild ist zu hell oder zu dunkel für die automatische Zuordnung</source>
        <translation>Bild ist zu hell oder zu dunkel für die automatische Zuordnung</translation>
    </message>
    <message>
        <source>Belichtungsreihe ist voll</source>
        <translation>Belichtungsreihe ist voll</translation>
    </message>
    <message>
        <source>Ungültiger Ordnername</source>
        <translation>Ungültiger Ordnername</translation>
    </message>
    <message>
        <source>Kopie nicht möglich, die Datei bleibt am Ort</source>
        <translation>Kopie nicht möglich, die Datei bleibt am Ort</translation>
    </message>
    <message>
        <source>%1-Bilder Gruppierung</source>
        <translation>%1-Bilder Gruppierung</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Ausgabedaten</source>
        <translation>Ausgabedaten</translation>
    </message>
    <message>
        <source>Automatische Zuordnung</source>
        <translation>Automatische Zuordnung</translation>
    </message>
    <message>
        <source>Batch Einzelbildbereich</source>
        <translation>Die gefundenen Bilder, nach Serien geordnet</translation>
    </message>
    <message>
        <source>Batch PostProcessing Preset</source>
        <translation>Die Voreinstellung, mit der jedes Bild berechnet wird</translation>
    </message>
    <message>
        <source>Batchbutton Beenden</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Bilddaten-Browser</source>
        <translation>Bilddaten-Browser</translation>
    </message>
    <message>
        <source>Bilder anpassen oder Berechnung starten</source>
        <translation>Bilder anpassen oder Berechnung starten</translation>
    </message>
    <message>
        <source>Bilder</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>Bildersuche abgeschlossen</source>
        <translation>Bildersuche abgeschlossen</translation>
    </message>
    <message>
        <source>Bitte gültigen Quell &amp; Zielordner wählen...</source>
        <translation>Bitte gültigen Quell &amp; Zielordner wählen...</translation>
    </message>
    <message>
        <source>Bitte gültigen Quellordner wählen...</source>
        <translation>Bitte gültigen Quellordner wählen...</translation>
    </message>
    <message>
        <source>Browser beenden</source>
        <translation>Den Bilddaten-Browser schließen</translation>
    </message>
    <message>
        <source>Checkbox rekursiv</source>
        <translation>Auch die Bilder in Unterordnern des Quellordners einlesen</translation>
    </message>
    <message>
        <source>Dateifilter</source>
        <translation>Dateifilter</translation>
    </message>
    <message>
        <source>Dateityp:</source>
        <translation>Dateityp:</translation>
    </message>
    <message>
        <source>DeNoise AutoStärke</source>
        <translation>Wie stark die Entrausch-Automatik glättet</translation>
    </message>
    <message>
        <source>Einzelbilder</source>
        <translation>Einzelbilder</translation>
    </message>
    <message>
        <source>Entrausch-Automatik</source>
        <translation>Entrausch-Automatik</translation>
    </message>
    <message>
        <source>Jpeg 16-Bit (*.jp2)</source>
        <translation>Jpeg 16-Bit (*.jp2)</translation>
    </message>
    <message>
        <source>Jpeg 8-Bit (*.jpg)</source>
        <translation>Jpeg 8-Bit (*.jpg)</translation>
    </message>
    <message>
        <source>Open EXR (*.exr)</source>
        <translation>Open EXR (*.exr)</translation>
    </message>
    <message>
        <source>PNG 16-Bit (*.png)</source>
        <translation>PNG 16-Bit (*.png)</translation>
    </message>
    <message>
        <source>PP Voreinstellung Noise:</source>
        <translation>Voreinstellung:</translation>
    </message>
    <message>
        <source>Portable Floatmap 32-Bit (*.pfm)</source>
        <translation>Portable Floatmap 32-Bit (*.pfm)</translation>
    </message>
    <message>
        <source>Quelldaten</source>
        <translation>Quelldaten</translation>
    </message>
    <message>
        <source>Quellordner:</source>
        <translation>Quellordner:</translation>
    </message>
    <message>
        <source>Quellpfad auswählen</source>
        <translation>Quellpfad auswählen</translation>
    </message>
    <message>
        <source>Radiance RGBE (*.hdr)</source>
        <translation>Radiance RGBE (*.hdr)</translation>
    </message>
    <message>
        <source>Speicherformat wählen</source>
        <translation>Das Dateiformat der berechneten Bilder</translation>
    </message>
    <message>
        <source>Stapelverarbeitung Abbrechen</source>
        <translation>Die Stapelverarbeitung schließen, ohne zu rechnen</translation>
    </message>
    <message>
        <source>Stapelverarbeitung auf Standardwerte zurücksetzen</source>
        <translation>Alle Einstellungen auf ihre Standardwerte zurücksetzen</translation>
    </message>
    <message>
        <source>Stapelverarbeitung starten</source>
        <translation>Alle angehakten Serien berechnen und im Zielordner speichern</translation>
    </message>
    <message>
        <source>Stapelverarbeitung</source>
        <translation>Stapelverarbeitung</translation>
    </message>
    <message>
        <source>Starten</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>Stärke:</source>
        <translation>Stärke:</translation>
    </message>
    <message>
        <source>TIF 8-Bit (*.tif)</source>
        <translation>TIF 8-Bit (*.tif)</translation>
    </message>
    <message>
        <source>TIFF 16-Bit (*.tiff)</source>
        <translation>TIFF 16-Bit (*.tiff)</translation>
    </message>
    <message>
        <source>TIFF 32-Bit (*.tif32)</source>
        <translation>TIFF 32-Bit (*.tif32)</translation>
    </message>
    <message>
        <source>Textfilter:</source>
        <translation>Textfilter:</translation>
    </message>
    <message>
        <source>Tooltip Ausgabepfad auswählen</source>
        <translation>Den Zielordner auswählen</translation>
    </message>
    <message>
        <source>Tooltip Quellpfad auswählen</source>
        <translation>Den Quellordner auswählen</translation>
    </message>
    <message>
        <source>Tooltip Textfilter zurücksetzen</source>
        <translation>Den Textfilter leeren</translation>
    </message>
    <message>
        <source>Unterverzeichnisse einbeziehen</source>
        <translation>Unterverzeichnisse einbeziehen</translation>
    </message>
    <message>
        <source>Verarbeitung</source>
        <translation>Verarbeitung</translation>
    </message>
    <message>
        <source>Zielformat:</source>
        <translation>Zielformat:</translation>
    </message>
    <message>
        <source>Zielordner:</source>
        <translation>Zielordner:</translation>
    </message>
    <message>
        <source>Zielpfad auswählen</source>
        <translation>Zielpfad auswählen</translation>
    </message>
    <message>
        <source>Zuordnung:</source>
        <translation>Zuordnung:</translation>
    </message>
    <message>
        <source>Zuordnungsverfahren wählen</source>
        <translation>Wie die Bilder zu Serien zusammengefasst werden</translation>
    </message>
    <message>
        <source>ausgewogen</source>
        <translation>ausgewogen</translation>
    </message>
    <message>
        <source>körnig</source>
        <translation>körnig</translation>
    </message>
    <message>
        <source>starte...</source>
        <translation>starte...</translation>
    </message>
    <message>
        <source>tooltip Dateiextension Filter wählen</source>
        <translation>Nur Dateien dieses Typs einlesen</translation>
    </message>
    <message>
        <source>tooltip DeNoise Automatik</source>
        <translation>Jedes Bild nach seinem eigenen Rauschen entrauschen</translation>
    </message>
    <message>
        <source>tooltip Textfilter eingeben</source>
        <translation>Nur Dateien, deren Name diesen Text enthält</translation>
    </message>
    <message>
        <source>weich</source>
        <translation>weich</translation>
    </message>
    <message>
        <source>alle Bilder</source>
        <translation>alle Bilder</translation>
    </message>
    <message>
        <source>Kamera RAW</source>
        <translation>Kamera RAW</translation>
    </message>
    <message>
        <source>Jpeg</source>
        <translation>Jpeg</translation>
    </message>
    <message>
        <source>Tif</source>
        <translation>Tif</translation>
    </message>
    <message>
        <source>Png</source>
        <translation>Png</translation>
    </message>
    <message>
        <source>HDR-Formate</source>
        <translation>HDR-Formate</translation>
    </message>
    <message>
        <source>HDRBatchWindow Info</source>
        <translation>&lt;b&gt;Stapelverarbeitung&lt;/b&gt;&lt;br&gt;Wählen Sie einen Quellordner; jede gefundene Bildserie erscheint in der Liste. Aktive Serien werden mit der gewählten Entrauschung berechnet und im Zielordner im gewählten Format gespeichert.</translation>
    </message>
    <message>
        <source>HDRBatchWindow Browser Info</source>
        <translation>&lt;b&gt;Bilddaten-Browser&lt;/b&gt;&lt;br&gt;Wählen Sie einen Ordner; jede gefundene Bildserie erscheint in der Liste. Ein Doppelklick auf eine Serie öffnet sie als Projekt.</translation>
    </message>
    <message>
        <source>Batch HDR Preset</source>
        <translation>HDR-Verfahren der Stapelverarbeitung</translation>
    </message>
    <message>
        <source>360 Grad Panorama mode</source>
        <translation>360 Grad Panorama-Modus</translation>
    </message>
    <message>
        <source>tooltip 360 Grad Panorama mode</source>
        <translation>Die Bilder als 360-Grad-Panoramen behandeln</translation>
    </message>
    <message>
        <source>automatische Bildoptimierung</source>
        <translation>automatische Bildoptimierung</translation>
    </message>
    <message>
        <source>tooltip automatische Bildoptimierung</source>
        <translation>Jedes Ergebnis automatisch optimieren</translation>
    </message>
    <message>
        <source>Dateien auf Festplatte umsortieren</source>
        <translation>Dateien auf Festplatte umsortieren</translation>
    </message>
    <message>
        <source>tooltip Dateien auf Festplatte umsortieren</source>
        <translation>Die Originaldateien jeder Serie unter neuen Namen in den Zielordner kopieren, statt sie zu berechnen</translation>
    </message>
    <message>
        <source>Namensmaske:</source>
        <translation>Namensmaske:</translation>
    </message>
    <message>
        <source>tooltip Namensmaske LineEdit</source>
        <translation>Muster der neuen Dateinamen; jede Folge von # wird durch eine Nummer ersetzt (erst die Serie, dann die Datei)</translation>
    </message>
    <message>
        <source>Tooltip RenameMask Reset Button</source>
        <translation>Namensmaske leeren</translation>
    </message>
    <message>
        <source>Tooltip RenameMask Default Button</source>
        <translation>Standard-Namensmaske setzen</translation>
    </message>
    <message>
        <source>Originaldateien löschen</source>
        <translation>Originaldateien löschen</translation>
    </message>
    <message>
        <source>tooltip Originaldateien löschen</source>
        <translation>Jede Originaldatei löschen, sobald ihre vollständige Kopie im Zielordner liegt</translation>
    </message>
    <message>
        <source>Unterverzeichnis pro Sequenz anlegen</source>
        <translation>Unterverzeichnis pro Sequenz anlegen</translation>
    </message>
    <message>
        <source>tooltip Unterverzeichnis anlegen</source>
        <translation>Die Dateien jeder Serie in einen eigenen Unterordner des Zielordners kopieren</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Batch Dateisortierung wurde aktiviert.</source>
        <translation>Die Dateisortierung wurde aktiviert: die Stapelverarbeitung kopiert die Originaldateien, statt sie zu berechnen.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
</context>
<context>
    <name>HDRBatchProcessThread</name>
    <message>
        <source>abgeschlossen</source>
        <translation>abgeschlossen</translation>
    </message>
    <message>
        <source>geschätze Restzeit</source>
        <translation>geschätze Restzeit</translation>
    </message>
    <message>
        <source>Minuten</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minute</translation>
    </message>
    <message>
        <source>Sekunden</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>Sekunde</source>
        <translation>Sekunde</translation>
    </message>
    <message>
        <source>Speichere</source>
        <translation>Speichere</translation>
    </message>
    <message>
        <source>Belichtungsreihe konnte nicht geladen werden.</source>
        <translation>Belichtungsreihe konnte nicht geladen werden.</translation>
    </message>
    <message>
        <source>Zu wenig Arbeitsspeicher</source>
        <translation>Zu wenig Arbeitsspeicher</translation>
    </message>
    <message>
        <source>Datei konnte nicht gespeichert werden:</source>
        <translation>Datei konnte nicht gespeichert werden:</translation>
    </message>
</context>
<context>
    <name>CSRCompareWindow</name>
    <message>
        <source>SRCompare Window</source>
        <translation>Super-Resolution-Vergleich</translation>
    </message>
</context>
<context>
    <name>CSuRe_TopControls</name>
    <message>
        <source>tooltip Super Resolution Compare Window Display Mode0</source>
        <translation>Geteilt: links das gezoomte, rechts das originale Bild</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Display Mode1</source>
        <translation>Geteilt: links das originale, rechts das gezoomte Bild</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Display Mode2</source>
        <translation>Nebeneinander: links das gezoomte, rechts das originale Bild</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Display Mode3</source>
        <translation>Nebeneinander: links das originale, rechts das gezoomte Bild</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Quality Mode</source>
        <translation>Originales Bild weich interpolieren</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Radar</source>
        <translation>Übersicht (Radar) ein- oder ausblenden</translation>
    </message>
</context>
<context>
    <name>CSuRe_InfoAera</name>
    <message>
        <source>Gezoomtes Bild</source>
        <translation>Gezoomtes Bild</translation>
    </message>
    <message>
        <source>Originales Bild</source>
        <translation>Originales Bild</translation>
    </message>
</context>
<context>
    <name>CSuRe_PageControls</name>
    <message>
        <source>Verwerfen</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Discard</source>
        <translation>Das gezoomte Bild verwerfen</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Save</source>
        <translation>Das gezoomte Bild speichern</translation>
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
        <translation>Entrauschen</translation>
    </message>
    <message>
        <source>Banding entfernen</source>
        <translation>Banding entfernen</translation>
    </message>
    <message>
        <source>Farbwolkung entfernen</source>
        <translation>Farbwolkung entfernen</translation>
    </message>
    <message>
        <source>Hotpixel entfernen</source>
        <translation>Hotpixel entfernen</translation>
    </message>
    <message>
        <source>Entrauschen &amp; Optimieren</source>
        <translation>Entrauschen &amp; Optimieren</translation>
    </message>
    <message>
        <source>Ihr Ergebnis</source>
        <translation>Ihr Ergebnis</translation>
    </message>
    <message>
        <source>Marks</source>
        <translation>Punkte</translation>
    </message>
</context>
<context>
    <name>CSelectivePainter</name>
    <message>
        <source>Selective Painter Window</source>
        <translation>Selektiv-Pinsel</translation>
    </message>
</context>
<context>
    <name>CSePa_PaintControls</name>
    <message>
        <source>tooltip Selective Painter Window Paint Mode Add</source>
        <translation>Malen: hebt die Maske unter dem Pinsel an.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paint Mode Add Clip</source>
        <translation>Malen bis zur Deckkraft: hebt die Maske nur an, wo sie darunter liegt.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paint Mode Subtract</source>
        <translation>Radieren: senkt die Maske unter dem Pinsel ab.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paint Mode Subtract Clip</source>
        <translation>Radieren bis zur Deckkraft: senkt die Maske nur ab, wo sie darüber liegt.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paint Mode Smooth</source>
        <translation>Glätten: zeichnet die Maske unter dem Pinsel weich.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paint Mode Pick</source>
        <translation>Maske aus dem Bild: erzeugt eine Maske aus der Umgebung des Klicks.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paint Mode Fill</source>
        <translation>Füllen: füllt die Maske vom angeklickten Punkt aus.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Brush Mode Fill</source>
        <translation>Pinsel füllt die ganze Pinselfläche.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Brush Mode Raycast</source>
        <translation>Pinsel folgt Kanten im Bild und hält an ihnen an.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Pick Mode Color</source>
        <translation>Maske nach ähnlicher Farbe.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Pick Mode Luminanz</source>
        <translation>Maske nach ähnlicher Helligkeit.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Brush Size</source>
        <translation>Größe des Pinsels.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Pick Tolerance</source>
        <translation>Wie stark Farbe oder Helligkeit abweichen dürfen.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Brush Opacity</source>
        <translation>Deckkraft des Pinsels.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Brush Edgedetect</source>
        <translation>Wie stark der Pinsel an Kanten im Bild anhält.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Brush Softness</source>
        <translation>Weichheit des Pinselrands.</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Toleranz</source>
        <translation>Toleranz</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Deckkraft</translation>
    </message>
    <message>
        <source>Edgedetect</source>
        <translation>Kantenerkennung</translation>
    </message>
    <message>
        <source>Softness</source>
        <translation>Weichheit</translation>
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
        <translation>Zeigt das Bild in Originalgröße (1:1).</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Zoom</source>
        <translation>Vergrößerung der Bildansicht.</translation>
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
        <translation>Schließt den Selektiv-Pinsel und übernimmt die Masken.</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>CSePa_MaskDisplayControls</name>
    <message>
        <source>Mask opacity</source>
        <translation>Maskendeckkraft</translation>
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
        <translation>Deckkraft, mit der die gewählte Maske über dem Bild gezeigt wird.</translation>
    </message>
</context>
<context>
    <name>CSePa_MaskControls</name>
    <message>
        <source>tooltip Selective Painter Window Type Select Standard</source>
        <translation>Masken für Effekte.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Type Select Composite</source>
        <translation>Masken für Bildmontagen.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Type Select Texture</source>
        <translation>Masken für Texturen.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Subtype Selector</source>
        <translation>Wählt die Maske und ihren Effekt.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Activate Mask</source>
        <translation>Schaltet die Maske ein oder aus.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Mask Intensity</source>
        <translation>Stärke des Effekts der Maske.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Remove Mask</source>
        <translation>Entfernt die Maske und ihre Einstellungen.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Undo</source>
        <translation>Nimmt den letzten Pinselstrich zurück.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Invert Mask</source>
        <translation>Kehrt die Maske um.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Clear Mask</source>
        <translation>Leert die Maske.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Copy Mask</source>
        <translation>Kopiert die Maske.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paste Mask</source>
        <translation>Fügt die kopierte Maske ein.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Save Mask</source>
        <translation>Speichert die Maske als Bild.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Load Mask</source>
        <translation>Lädt eine Maske aus einem Bild.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Selector</source>
        <translation>Wählt das Bild der Montage.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Tiling</source>
        <translation>Kachelt das Bild der Montage.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Auto Aspect</source>
        <translation>Hält das Seitenverhältnis des Bilds der Montage.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Aspect</source>
        <translation>Seitenverhältnis des Bilds der Montage.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Zoom</source>
        <translation>Vergrößerung des Bilds der Montage.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Scroll Horizontal</source>
        <translation>Verschiebt das Bild der Montage waagerecht.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Scroll Vertical</source>
        <translation>Verschiebt das Bild der Montage senkrecht.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Luminance</source>
        <translation>Helligkeit des Bilds der Montage.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Selector</source>
        <translation>Wählt die Textur.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Scale</source>
        <translation>Größe der Textur.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Specularity</source>
        <translation>Glanz der Textur.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Luminance</source>
        <translation>Helligkeit der Textur.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Image Structure</source>
        <translation>Wie stark die Struktur des Bilds durchscheint.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Distortion Horizontal</source>
        <translation>Waagerechte Verzerrung der Textur.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Distortion Vertical</source>
        <translation>Senkrechte Verzerrung der Textur.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Color source</source>
        <translation>Mischt die Farbe zwischen Bild und Textur.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Defaults</source>
        <translation>Setzt die Einstellungen der Maske zurück.</translation>
    </message>
    <message>
        <source>Mask control</source>
        <translation>Maskensteuerung</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensität</translation>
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
        <translation>Seitenverhältnis</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Scroll horizontal</source>
        <translation>Verschiebung waagerecht</translation>
    </message>
    <message>
        <source>Scroll vertical</source>
        <translation>Verschiebung senkrecht</translation>
    </message>
    <message>
        <source>Luminance</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Specularity</source>
        <translation>Glanz</translation>
    </message>
    <message>
        <source>Image structure</source>
        <translation>Bildstruktur</translation>
    </message>
    <message>
        <source>Distortion horizontal</source>
        <translation>Verzerrung waagerecht</translation>
    </message>
    <message>
        <source>Distortion vertical</source>
        <translation>Verzerrung senkrecht</translation>
    </message>
    <message>
        <source>Color source</source>
        <translation>Farbquelle</translation>
    </message>
    <message>
        <source>mask_standard_originalblend</source>
        <translation>Original einblenden</translation>
    </message>
    <message>
        <source>mask_standard_expose_pos</source>
        <translation>Aufhellen</translation>
    </message>
    <message>
        <source>mask_standard_expose_neg</source>
        <translation>Abdunkeln</translation>
    </message>
    <message>
        <source>mask_standard_colorize_pos</source>
        <translation>Sättigung erhöhen</translation>
    </message>
    <message>
        <source>mask_standard_colorize_neg</source>
        <translation>Sättigung verringern</translation>
    </message>
    <message>
        <source>mask_standard_hueshift</source>
        <translation>Farbton verschieben</translation>
    </message>
    <message>
        <source>mask_standard_sharpen</source>
        <translation>Schärfen</translation>
    </message>
    <message>
        <source>mask_standard_blur</source>
        <translation>Weichzeichnen</translation>
    </message>
    <message>
        <source>mask_standard_details_pos</source>
        <translation>Details verstärken</translation>
    </message>
    <message>
        <source>mask_standard_details_neg</source>
        <translation>Details abschwächen</translation>
    </message>
    <message>
        <source>mask_standard_contrast_pos</source>
        <translation>Kontrast erhöhen</translation>
    </message>
    <message>
        <source>mask_standard_contrast_neg</source>
        <translation>Kontrast verringern</translation>
    </message>
    <message>
        <source>mask_composite_%1</source>
        <translation>Montage %1</translation>
    </message>
    <message>
        <source>mask_texture_%1</source>
        <translation>Textur %1</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Maske Löschen</source>
        <translation>Maske Löschen</translation>
    </message>
    <message>
        <source>Soll die Maske inklusive aller Einstellungen gelöscht werden?</source>
        <translation>Soll die Maske inklusive aller Einstellungen gelöscht werden?</translation>
    </message>
</context>
</TS>
