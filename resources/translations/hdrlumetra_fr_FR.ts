<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="de_DE">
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
        <translation>Initialisation du système</translation>
    </message>
</context>
<context>
    <name>HDRProgressWindow</name>
    <message>
        <source>Fortfahren</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Es ist ein Fehler aufgetreten, Protokoll oder fortfahren</source>
        <translation>Une erreur s'est produite : consultez le journal ou continuez</translation>
    </message>
</context>
<context>
    <name>HDRProgressThread</name>
    <message>
        <source>Fortschritt</source>
        <translation>Progression</translation>
    </message>
</context>
<context>
    <name>ProgressWindowTitle</name>
    <message>
        <source>Bilder laden</source>
        <translation>Chargement des images</translation>
    </message>
    <message>
        <source>Ladevorgang</source>
        <translation>Chargement</translation>
    </message>
    <message>
        <source>Bild einladen</source>
        <translation>Chargement de l'image</translation>
    </message>
    <message>
        <source>Bildvorbereitung</source>
        <translation>Préparation de l'image</translation>
    </message>
    <message>
        <source>Bild speichern</source>
        <translation>Enregistrement de l'image</translation>
    </message>
    <message>
        <source>Maske speichern</source>
        <translation>Enregistrement du masque</translation>
    </message>
    <message>
        <source>Tiefenkarte speichern</source>
        <translation>Enregistrement de la carte de profondeur</translation>
    </message>
    <message>
        <source>Belichtungsreihe exportieren</source>
        <translation>Exportation de la série</translation>
    </message>
    <message>
        <source>Entrauschen</source>
        <translation>Débruitage</translation>
    </message>
    <message>
        <source>Bildausrichtung</source>
        <translation>Alignement</translation>
    </message>
    <message>
        <source>Belichtungsoptimierung</source>
        <translation>Optimisation de l'exposition</translation>
    </message>
    <message>
        <source>Geisterbildkorrektur</source>
        <translation>Correction des images fantômes</translation>
    </message>
    <message>
        <source>Projekt speichern</source>
        <translation>Enregistrement du projet</translation>
    </message>
    <message>
        <source>Projekt laden</source>
        <translation>Chargement du projet</translation>
    </message>
    <message>
        <source>Stapelverarbeitung</source>
        <translation>Traitement par lots</translation>
    </message>
    <message>
        <source>Web-Animation</source>
        <translation>Animation web</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vidéo</translation>
    </message>
    <message>
        <source>VRML Export</source>
        <translation>Export VRML</translation>
    </message>
    <message>
        <source>Undo-Daten bereinigen</source>
        <translation>Nettoyage des données d'annulation</translation>
    </message>
    <message>
        <source>Belichtungsreihe erzeugen</source>
        <translation>Création de la série</translation>
    </message>
    <message>
        <source>Neuberechnung</source>
        <translation>Recalcul</translation>
    </message>
    <message>
        <source>RAW-Entwicklung</source>
        <translation>Développement RAW</translation>
    </message>
    <message>
        <source>Verlauf aktualisieren</source>
        <translation>Mise à jour de l'historique</translation>
    </message>
</context>
<context>
    <name>HDRMainWindow</name>
    <message>
        <source>Undo recovery</source>
        <translation>Récupération des annulations</translation>
    </message>
    <message>
        <source>Bilddaten werden zugeschnitten</source>
        <translation>Recadrage des données</translation>
    </message>
    <message>
        <source>Bilddaten werden gedreht</source>
        <translation>Rotation des données</translation>
    </message>
    <message>
        <source>Bilddaten werden gespiegelt</source>
        <translation>Symétrie des données</translation>
    </message>
</context>
<context>
    <name>HDRPresetsDockWidget</name>
    <message>
        <source>Alle</source>
        <translation>Tous</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>Utilisateur</translation>
    </message>
    <message>
        <source>Prozentual</source>
        <translation>Pourcentage</translation>
    </message>
    <message>
        <source>Schärfen</source>
        <translation>Netteté</translation>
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
        <translation>Favoris</translation>
    </message>
</context>
<context>
    <name>PPPresetCategory</name>
    <message>
        <source>user</source>
        <translation>Utilisateur</translation>
    </message>
    <message>
        <source>percent</source>
        <translation>Pourcentage</translation>
    </message>
    <message>
        <source>sharpen</source>
        <translation>Netteté</translation>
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
        <translation>Favoris</translation>
    </message>
</context>
</TS>
