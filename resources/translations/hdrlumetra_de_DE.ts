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
    <name>HDRPostProcessingDockWidget</name>
    <message>
        <source>Rauschverhalten</source>
        <translation>Rauschverhalten</translation>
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
</context>
</TS>
