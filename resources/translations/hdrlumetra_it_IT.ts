<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="de_DE">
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
        <translation>Inizializzazione del sistema</translation>
    </message>
</context>
<context>
    <name>HDRProgressWindow</name>
    <message>
        <source>Fortfahren</source>
        <translation>Continua</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Es ist ein Fehler aufgetreten, Protokoll oder fortfahren</source>
        <translation>Si è verificato un errore: leggere il registro o continuare</translation>
    </message>
</context>
<context>
    <name>HDRProgressThread</name>
    <message>
        <source>Fortschritt</source>
        <translation>Avanzamento</translation>
    </message>
</context>
<context>
    <name>ProgressWindowTitle</name>
    <message>
        <source>Bilder laden</source>
        <translation>Caricamento immagini</translation>
    </message>
    <message>
        <source>Ladevorgang</source>
        <translation>Caricamento</translation>
    </message>
    <message>
        <source>Bild einladen</source>
        <translation>Caricamento immagine</translation>
    </message>
    <message>
        <source>Bildvorbereitung</source>
        <translation>Preparazione immagine</translation>
    </message>
    <message>
        <source>Bild speichern</source>
        <translation>Salvataggio immagine</translation>
    </message>
    <message>
        <source>Maske speichern</source>
        <translation>Salvataggio maschera</translation>
    </message>
    <message>
        <source>Tiefenkarte speichern</source>
        <translation>Salvataggio mappa di profondità</translation>
    </message>
    <message>
        <source>Belichtungsreihe exportieren</source>
        <translation>Esportazione serie</translation>
    </message>
    <message>
        <source>Entrauschen</source>
        <translation>Riduzione rumore</translation>
    </message>
    <message>
        <source>Bildausrichtung</source>
        <translation>Allineamento</translation>
    </message>
    <message>
        <source>Belichtungsoptimierung</source>
        <translation>Ottimizzazione esposizione</translation>
    </message>
    <message>
        <source>Geisterbildkorrektur</source>
        <translation>Correzione fantasmi</translation>
    </message>
    <message>
        <source>Projekt speichern</source>
        <translation>Salvataggio progetto</translation>
    </message>
    <message>
        <source>Projekt laden</source>
        <translation>Caricamento progetto</translation>
    </message>
    <message>
        <source>Stapelverarbeitung</source>
        <translation>Elaborazione batch</translation>
    </message>
    <message>
        <source>Web-Animation</source>
        <translation>Animazione web</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>VRML Export</source>
        <translation>Esportazione VRML</translation>
    </message>
    <message>
        <source>Undo-Daten bereinigen</source>
        <translation>Pulizia dati di annullamento</translation>
    </message>
    <message>
        <source>Belichtungsreihe erzeugen</source>
        <translation>Creazione serie</translation>
    </message>
    <message>
        <source>Neuberechnung</source>
        <translation>Ricalcolo</translation>
    </message>
    <message>
        <source>RAW-Entwicklung</source>
        <translation>Sviluppo RAW</translation>
    </message>
    <message>
        <source>Verlauf aktualisieren</source>
        <translation>Aggiornamento cronologia</translation>
    </message>
</context>
<context>
    <name>HDRMainWindow</name>
    <message>
        <source>Undo recovery</source>
        <translation>Recupero annullamenti</translation>
    </message>
    <message>
        <source>Bilddaten werden zugeschnitten</source>
        <translation>Ritaglio dei dati immagine</translation>
    </message>
    <message>
        <source>Bilddaten werden gedreht</source>
        <translation>Rotazione dei dati immagine</translation>
    </message>
    <message>
        <source>Bilddaten werden gespiegelt</source>
        <translation>Specchiatura dei dati immagine</translation>
    </message>
</context>
<context>
    <name>HDRPresetsDockWidget</name>
    <message>
        <source>Alle</source>
        <translation>Tutti</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>Utente</translation>
    </message>
    <message>
        <source>Prozentual</source>
        <translation>Percentuale</translation>
    </message>
    <message>
        <source>Schärfen</source>
        <translation>Nitidezza</translation>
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
        <translation>Preferiti</translation>
    </message>
</context>
<context>
    <name>PPPresetCategory</name>
    <message>
        <source>user</source>
        <translation>Utente</translation>
    </message>
    <message>
        <source>percent</source>
        <translation>Percentuale</translation>
    </message>
    <message>
        <source>sharpen</source>
        <translation>Nitidezza</translation>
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
        <translation>Preferiti</translation>
    </message>
</context>
</TS>
