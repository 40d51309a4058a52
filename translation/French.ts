<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>CTavrixXML</name>
    <message>
        <source>The file %1 does not exist</source>
        <translation>Le fichier %1 n&apos;existe pas</translation>
    </message>
    <message>
        <source>The file %1 cannot be opened</source>
        <translation>Impossible d&apos;ouvrir le fichier %1</translation>
    </message>
    <message>
        <source>The file %1 cannot be written</source>
        <translation>Impossible d&apos;écrire le fichier %1</translation>
    </message>
    <message>
        <source>The file %1 cannot be saved: the disk is full</source>
        <translation>Impossible d&apos;enregistrer le fichier %1 : le disque est plein</translation>
    </message>
    <message>
        <source>The file %1 is damaged (line %2)</source>
        <translation>Le fichier %1 est endommagé (ligne %2)</translation>
    </message>
    <message>
        <source>The file %1 is damaged</source>
        <translation>Le fichier %1 est endommagé</translation>
    </message>
    <message>
        <source>The file %1 is damaged (line %2): it holds a text longer than %3 KiB, more than any settings file holds</source>
        <translation>Le fichier %1 est endommagé (ligne %2) : il contient un texte de plus de %3 Kio, plus qu&apos;aucun fichier de paramètres n&apos;en contient</translation>
    </message>
    <message>
        <source>The file %1 is damaged: it is larger than %2 MiB, more than any settings file holds</source>
        <translation>Le fichier %1 est endommagé : il dépasse %2 Mio, plus qu&apos;aucun fichier de paramètres</translation>
    </message>
    <message>
        <source>its text is not well-formed XML</source>
        <translation>son texte n&apos;est pas du XML bien formé</translation>
    </message>
    <message>
        <source>it ends too early, as if its writing was cut short</source>
        <translation>il se termine trop tôt, comme si son écriture avait été interrompue</translation>
    </message>
    <message>
        <source>it holds a document type declaration, which no settings file of this program holds</source>
        <translation>il contient une déclaration de type de document, qu&apos;aucun fichier de paramètres de ce programme ne contient</translation>
    </message>
    <message>
        <source>it holds NUL bytes, as binary data does, not text</source>
        <translation>il contient des octets NUL, comme des données binaires, et non du texte</translation>
    </message>
    <message>
        <source>it holds bytes that are not UTF-8 text</source>
        <translation>il contient des octets qui ne sont pas du texte UTF-8</translation>
    </message>
    <message>
        <source>it is no settings file of this program</source>
        <translation>ce n&apos;est pas un fichier de paramètres de ce programme</translation>
    </message>
    <message>
        <source>it was written by a newer version of this program</source>
        <translation>il a été écrit par une version plus récente de ce programme</translation>
    </message>
    <message>
        <source>it holds an element this program does not know, or one nested where it does not belong</source>
        <translation>il contient un élément que ce programme ne connaît pas, ou un élément imbriqué là où il n&apos;a pas sa place</translation>
    </message>
    <message>
        <source>a value is missing or cannot be read</source>
        <translation>une valeur manque ou ne peut pas être lue</translation>
    </message>
    <message>
        <source>a value is not a number or is out of its range</source>
        <translation>une valeur n&apos;est pas un nombre ou sort de sa plage</translation>
    </message>
    <message>
        <source>an entry that must be unique appears twice</source>
        <translation>une entrée qui doit être unique apparaît deux fois</translation>
    </message>
    <message>
        <source>it holds more profiles or advanced keys than this program allows</source>
        <translation>il contient plus de profils ou de touches avancées que ce programme n&apos;en permet</translation>
    </message>
    <message>
        <source>you have no permission for it or its folder</source>
        <translation>vous n&apos;avez pas les droits sur ce fichier ou son dossier</translation>
    </message>
    <message>
        <source>it is on a read-only disk</source>
        <translation>il se trouve sur un disque en lecture seule</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>c&apos;est un dossier</translation>
    </message>
    <message>
        <source>it is no regular file</source>
        <translation>ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>a part of its path is no folder</source>
        <translation>une partie de son chemin n&apos;est pas un dossier</translation>
    </message>
    <message>
        <source>the file-size limit of the program is reached</source>
        <translation>la limite de taille de fichier du programme est atteinte</translation>
    </message>
    <message>
        <source>the disk reports an input/output error</source>
        <translation>le disque signale une erreur d&apos;entrée/sortie</translation>
    </message>
    <message>
        <source>The file %1 cannot be read: %2</source>
        <translation>Impossible de lire le fichier %1 : %2</translation>
    </message>
    <message>
        <source>The file %1 cannot be written: %2</source>
        <translation>Impossible d&apos;écrire le fichier %1 : %2</translation>
    </message>
    <message>
        <source>The file %1 cannot be saved: %2</source>
        <translation>Impossible d&apos;enregistrer le fichier %1 : %2</translation>
    </message>
    <message>
        <source>The file %1 is damaged (line %2): %3</source>
        <translation>Le fichier %1 est endommagé (ligne %2) : %3</translation>
    </message>
    <message>
        <source>The file %1 is damaged: %2</source>
        <translation>Le fichier %1 est endommagé : %2</translation>
    </message>
    <message>
        <source>it is read-only</source>
        <translation>il est en lecture seule</translation>
    </message>
    <message>
        <source>its symbolic links lead round in a loop</source>
        <translation>ses liens symboliques forment une boucle</translation>
    </message>
</context>
<context>
    <name>CustomLightName</name>
    <message>
        <source>Alphabets</source>
        <translation>Lettres</translation>
    </message>
    <message>
        <source>WASD+Arrows</source>
        <translation>WASD+flèches</translation>
    </message>
    <message>
        <source>Custom %1</source>
        <translation>Perso %1</translation>
    </message>
</context>
<context>
    <name>DAllKeysShowPage</name>
    <message>
        <source>DAllKeysShowPage</source>
        <translation>DAllKeysShowPage</translation>
    </message>
    <message>
        <source>Key Combination</source>
        <translation>Combinaison de touches</translation>
    </message>
    <message>
        <source>Normal Keys</source>
        <translation>Touches normales</translation>
    </message>
    <message>
        <source>Special Keys</source>
        <translation>Touches spéciales</translation>
    </message>
</context>
<context>
    <name>DCustomEventTipExplain</name>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
</context>
<context>
    <name>DCustomKeysPage</name>
    <message>
        <source>Type:</source>
        <translation>Type :</translation>
    </message>
    <message>
        <source>Function:</source>
        <translation>Fonction :</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Touche</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espace</translation>
    </message>
    <message>
        <source>Default layer</source>
        <translation>Couche par défaut</translation>
    </message>
    <message>
        <source>FN layer</source>
        <translation>Couche FN</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Chargement</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
</context>
<context>
    <name>DCustomLightListItem</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Custom Light Item</source>
        <translation>Éclairage personnalisé</translation>
    </message>
    <message>
        <source>Use this custom light</source>
        <translation>Utiliser cet éclairage personnalisé</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Renaming the custom light failed</source>
        <translation>Impossible de renommer l&apos;éclairage personnalisé</translation>
    </message>
</context>
<context>
    <name>DDeviceKeyboardLink</name>
    <message>
        <source>The text is on the clipboard: press Ctrl+V to paste it</source>
        <translation>Le texte est dans le presse-papiers : appuyez sur Ctrl+V pour le coller</translation>
    </message>
    <message>
        <source>The keyboard&apos;s settings could not be saved</source>
        <translation>Impossible d&apos;enregistrer les réglages du clavier</translation>
    </message>
</context>
<context>
    <name>DDeviceListItem</name>
    <message>
        <source>(asleep)</source>
        <translation>(en veille)</translation>
    </message>
    <message>
        <source>Its memory holds a partly written layout: a Download was cut off. Download the profile again.</source>
        <translation>Sa mémoire contient une disposition écrite en partie : un téléchargement a été interrompu. Téléchargez de nouveau le profil.</translation>
    </message>
</context>
<context>
    <name>DDevicePage</name>
    <message>
        <source>The keyboard</source>
        <translation>Le clavier</translation>
    </message>
    <message>
        <source>%1 was unplugged during the download.</source>
        <translation>%1 a été débranché pendant le téléchargement.</translation>
    </message>
    <message>
        <source>%1 went to sleep or out of range of its receiver during the download.</source>
        <translation>%1 s&apos;est mis en veille ou hors de portée de son récepteur pendant le téléchargement.</translation>
    </message>
    <message>
        <source>%1 was unplugged or lost its connection during the download.</source>
        <translation>%1 a été débranché ou a perdu sa connexion pendant le téléchargement.</translation>
    </message>
    <message>
        <source>%1 reported that the download failed.</source>
        <translation>%1 a signalé l&apos;échec du téléchargement.</translation>
    </message>
    <message>
        <source>%1 was not ready: its profile files are not made yet.</source>
        <translation>%1 n&apos;était pas prêt : ses fichiers de profil ne sont pas encore créés.</translation>
    </message>
    <message>
        <source>A layer file of %1&apos;s profile cannot be read.</source>
        <translation>Un fichier de couche du profil de %1 est illisible.</translation>
    </message>
    <message>
        <source>%1 did not confirm the download.</source>
        <translation>%1 n&apos;a pas confirmé le téléchargement.</translation>
    </message>
    <message>
        <source>Its memory holds a partly written layout until a Download completes.</source>
        <translation>Sa mémoire contient une disposition écrite en partie jusqu&apos;à ce qu&apos;un téléchargement aboutisse.</translation>
    </message>
    <message>
        <source>%1 holds a partly written layout: a Download to it was cut off. Download the profile again.</source>
        <translation>%1 contient une disposition écrite en partie : un téléchargement a été interrompu. Téléchargez de nouveau le profil.</translation>
    </message>
    <message>
        <source>%1 is asleep or out of range of its receiver.
Press a key on it to wake it.</source>
        <translation>%1 est en veille ou hors de portée de son récepteur.
Appuyez sur une touche pour le réveiller.</translation>
    </message>
    <message>
        <source>产品列表</source>
        <translation>Liste des produits</translation>
    </message>
    <message>
        <source>测试按键</source>
        <translation>Bouton de test</translation>
    </message>
    <message>
        <source>切换主模式</source>
        <translation>Changer de mode principal</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Clavier</translation>
    </message>
    <message>
        <source>电量显示</source>
        <translation>Niveau de batterie</translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation>Périphérique non connecté</translation>
    </message>
    <message>
        <source>Device List</source>
        <translation>Liste des périphériques</translation>
    </message>
    <message>
        <source>Key Custom</source>
        <translation>Personnalisation des touches</translation>
    </message>
    <message>
        <source>Light Setting</source>
        <translation>Réglages de l&apos;éclairage</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>Macro</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Performances</translation>
    </message>
    <message>
        <source>Trigger Setting</source>
        <translation>Réglages de déclenchement</translation>
    </message>
    <message>
        <source>Senior Keys</source>
        <translation>Touches avancées</translation>
    </message>
    <message>
        <source>The device is not ready</source>
        <translation>Le périphérique n&apos;est pas encore prêt</translation>
    </message>
    <message>
        <source>The device is offline</source>
        <translation>Le périphérique est hors ligne</translation>
    </message>
    <message>
        <source>The device has been turned on</source>
        <translation>Le périphérique est déjà ouvert</translation>
    </message>
    <message>
        <source>Please select one Key first</source>
        <translation>Veuillez d&apos;abord sélectionner une touche</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Astuce</translation>
    </message>
    <message>
        <source>Whether to reset the current profile?</source>
        <translation>Réinitialiser le profil actuel ?</translation>
    </message>
    <message>
        <source>Please switch to key calibration mode first</source>
        <translation>Veuillez d&apos;abord passer en mode de calibrage des touches</translation>
    </message>
    <message>
        <source>The key calibration successful</source>
        <translation>Calibrage de la touche réussi</translation>
    </message>
    <message>
        <source>The key calibration runing</source>
        <translation>Calibrage de la touche en cours</translation>
    </message>
    <message>
        <source>The key calibration failed</source>
        <translation>Échec du calibrage de la touche</translation>
    </message>
    <message>
        <source>Unknow</source>
        <translation>Inconnu</translation>
    </message>
    <message>
        <source>The keyboard was found but cannot be opened.
Unplug it and plug it in again, or reload the device rules:</source>
        <translation>Le clavier a été trouvé mais ne peut pas être ouvert.
Débranchez-le puis rebranchez-le, ou rechargez les règles des périphériques :</translation>
    </message>
    <message>
        <source>The keyboard was found but cannot be opened: the device rule is not installed.
Install the package, or from the source folder the rule alone:</source>
        <translation>Le clavier a été trouvé mais ne peut pas être ouvert : la règle de périphérique n&apos;est pas installée.
Installez le paquet, ou depuis le dossier des sources la règle seule :</translation>
    </message>
    <message>
        <source>cable</source>
        <translation>câble</translation>
    </message>
    <message>
        <source>2.4 GHz receiver</source>
        <translation>récepteur 2,4 GHz</translation>
    </message>
    <message>
        <source>%1 left during the Download.
Plug it in again, or choose a keyboard in the list.</source>
        <translation>%1 s&apos;est déconnecté pendant le téléchargement.
Rebranchez-le ou choisissez un clavier dans la liste.</translation>
    </message>
    <message>
        <source>%1 does not answer yet.
Wait a moment, or unplug it and plug it in again; a wireless keyboard wakes at a key press.</source>
        <translation>%1 ne répond pas encore.
Patientez un instant, ou débranchez-le puis rebranchez-le ; un clavier sans fil se réveille à l&apos;appui d&apos;une touche.</translation>
    </message>
    <message>
        <source>Download not started: nothing was sent to %1. The note that a Download is under way, which lets a cut one be found later, cannot be written:</source>
        <translation>Téléchargement non démarré : rien n&apos;a été envoyé à %1. La note indiquant qu&apos;un téléchargement est en cours, qui permet de retrouver plus tard un téléchargement interrompu, ne peut pas être écrite :</translation>
    </message>
    <message>
        <source>not connected</source>
        <translation>non connecté</translation>
    </message>
</context>
<context>
    <name>DDksShowWidget</name>
    <message>
        <source>Dynamic keystroke actions</source>
        <translation>Actions de frappe dynamique</translation>
    </message>
    <message>
        <source>Arrow keys choose a point. Space sets or clears a tap there, or removes the bar that starts there. Shift+Right stretches the tap into a held bar, Shift+Left shortens the bar.</source>
        <translation>Les touches fléchées choisissent un point. Espace y place ou retire une frappe, ou supprime la barre qui y commence. Maj+Droite étire la frappe en une barre maintenue, Maj+Gauche raccourcit la barre.</translation>
    </message>
</context>
<context>
    <name>DFirmwareInfoShow</name>
    <message>
        <source>Firmware Info</source>
        <translation>Informations sur le micrologiciel</translation>
    </message>
</context>
<context>
    <name>DKeyCalibrationExplainDia</name>
    <message>
        <source>DKeyCalibrationExplainDia</source>
        <translation>DKeyCalibrationExplainDia</translation>
    </message>
    <message>
        <source>1.Explain</source>
        <translation>1.Explication</translation>
    </message>
    <message>
        <source>2.Explain</source>
        <translation>2.Explication</translation>
    </message>
    <message>
        <source>3.Explain</source>
        <translation>3.Explication</translation>
    </message>
    <message>
        <source>4.Explain</source>
        <translation>4.Explication</translation>
    </message>
    <message>
        <source>5.Explain</source>
        <translation>5.Explication</translation>
    </message>
    <message>
        <source>Explain</source>
        <translation>Explication</translation>
    </message>
</context>
<context>
    <name>DKeyDisablePage</name>
    <message>
        <source>Disable</source>
        <translation>Désactiver</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>DLightsConfigPage</name>
    <message>
        <source>DLightsConfigPage</source>
        <translation>DLightsConfigPage</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Type :</translation>
    </message>
    <message>
        <source>Brightness:</source>
        <translation>Luminosité :</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Vitesse :</translation>
    </message>
    <message>
        <source>Direction:</source>
        <translation>Direction :</translation>
    </message>
    <message>
        <source>Light mode</source>
        <translation>Mode d&apos;éclairage</translation>
    </message>
    <message>
        <source>Full color</source>
        <translation>Toutes couleurs</translation>
    </message>
    <message>
        <source>Top color</source>
        <translation>Couleur du haut</translation>
    </message>
    <message>
        <source>Bottom color</source>
        <translation>Couleur du bas</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>G</source>
        <translation>G</translation>
    </message>
    <message>
        <source>255</source>
        <translation>255</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Custom light</source>
        <translation>Éclairage personnalisé</translation>
    </message>
</context>
<context>
    <name>DMacroPage</name>
    <message>
        <source>Macro Record</source>
        <translation>Enregistrement de macro</translation>
    </message>
    <message>
        <source>Macro Group</source>
        <translation>Macros</translation>
    </message>
    <message>
        <source>Delay Setting</source>
        <translation>Délai</translation>
    </message>
    <message>
        <source>Recording delay</source>
        <translation>Délai enregistré</translation>
    </message>
    <message>
        <source>No delay</source>
        <translation>Sans délai</translation>
    </message>
    <message>
        <source>Default delay</source>
        <translation>Délai par défaut</translation>
    </message>
    <message>
        <source>MS</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Event List</source>
        <translation>Événements</translation>
    </message>
    <message>
        <source>Record is empty</source>
        <translation>Aucun enregistrement</translation>
    </message>
    <message>
        <source>Insert Event</source>
        <translation>Insérer un événement</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Insert event after</source>
        <translation>Insérer après</translation>
    </message>
    <message>
        <source>Insert event before</source>
        <translation>Insérer avant</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Événement</translation>
    </message>
    <message>
        <source>Keyboard Event</source>
        <translation>Événement clavier</translation>
    </message>
    <message>
        <source>Mouse Event</source>
        <translation>Événement souris</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Délai</translation>
    </message>
    <message>
        <source>Operate</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>Please enter a key</source>
        <translation>Veuillez saisir une touche</translation>
    </message>
    <message>
        <source>Left Click</source>
        <translation>Clic gauche</translation>
    </message>
    <message>
        <source>Center Click</source>
        <translation>Clic central</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>Clic droit</translation>
    </message>
    <message>
        <source>Please enter delay number</source>
        <translation>Saisissez le délai</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Insérer</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>Propriétés</translation>
    </message>
    <message>
        <source>Press Key</source>
        <translation>Touche</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Souris</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modifier</translation>
    </message>
</context>
<context>
    <name>DMainWidget</name>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Réduire</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Agrandir</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Hide device list</source>
        <translation>Masquer la liste des appareils</translation>
    </message>
    <message>
        <source>Show device list</source>
        <translation>Afficher la liste des appareils</translation>
    </message>
    <message>
        <source>The program ended unexpectedly last time. A report was saved in %1</source>
        <translation>Le programme s&apos;est arrêté de manière inattendue la dernière fois. Un rapport a été enregistré dans %1</translation>
    </message>
    <message>
        <source>The device library could not be started: no keyboard can be found.</source>
        <translation>La bibliothèque des périphériques n&apos;a pas pu démarrer : aucun clavier ne peut être trouvé.</translation>
    </message>
</context>
<context>
    <name>DMessageBar</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>DResetDefaultPage</name>
    <message>
        <source>Light Press</source>
        <translation>Appui léger</translation>
    </message>
    <message>
        <source>Heavy Press</source>
        <translation>Appui fort</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>DSeniorKeyEventListItem</name>
    <message>
        <source>DSeniorKeyEventListItem</source>
        <translation>DSeniorKeyEventListItem</translation>
    </message>
    <message>
        <source>DKS</source>
        <translation>DKS</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>D</source>
        <translation>D</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Delete %1</source>
        <translation>Supprimer %1</translation>
    </message>
</context>
<context>
    <name>DSeniorKeysPage</name>
    <message>
        <source>DSeniorKeysPage</source>
        <translation>DSeniorKeysPage</translation>
    </message>
    <message>
        <source>Senior Keys</source>
        <translation>Touches avancées</translation>
    </message>
    <message>
        <source>DKS</source>
        <translation>DKS</translation>
    </message>
    <message>
        <source>MT</source>
        <translation>MT</translation>
    </message>
    <message>
        <source>TGL</source>
        <translation>TGL</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Créer</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>D</source>
        <translation>D</translation>
    </message>
    <message>
        <source>1.0mm</source>
        <translation>1.0mm</translation>
    </message>
    <message>
        <source>2.0mm</source>
        <translation>2.0mm</translation>
    </message>
    <message>
        <source>3.0mm</source>
        <translation>3.0mm</translation>
    </message>
    <message>
        <source>4.0mm</source>
        <translation>4.0mm</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Maintien</translation>
    </message>
    <message>
        <source>Click</source>
        <translation>Appui bref</translation>
    </message>
    <message>
        <source>Hold Duration</source>
        <translation>Durée de maintien</translation>
    </message>
    <message>
        <source>1000MS</source>
        <translation>1000MS</translation>
    </message>
    <message>
        <source>10/40</source>
        <translation>10/40</translation>
    </message>
    <message>
        <source>Senior keys is empty</source>
        <translation>Aucune touche avancée</translation>
    </message>
    <message>
        <source>Single Key</source>
        <translation>Touche unique</translation>
    </message>
    <message>
        <source>Key Combination</source>
        <translation>Combinaison de touches</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>%1ms</source>
        <translation>%1 ms</translation>
    </message>
</context>
<context>
    <name>DSeniorKeysRecordExplainDia</name>
    <message>
        <source>DSeniorKeysRecordExplainDia</source>
        <translation>DSeniorKeysRecordExplainDia</translation>
    </message>
    <message>
        <source>When &quot;Single Key&quot; is selected, simply click a certain key to complete key configuration; 
When &quot;Key Combination&quot; is selected, at least one combination key and one other key need to be selected to complete the input of the combination key, such as L_Shift+A or L_Shift+L_Ctrl+A;</source>
        <translation>Avec « Touche unique », il suffit de cliquer sur une touche pour terminer la configuration ; 
Avec « Combinaison de touches », choisissez au moins une touche de modification et une autre touche pour terminer la combinaison, par exemple L_Shift+A ou L_Shift+L_Ctrl+A ;</translation>
    </message>
</context>
<context>
    <name>DSensitivityShowWidget</name>
    <message>
        <source>Key travel</source>
        <translation>Course de la touche</translation>
    </message>
</context>
<context>
    <name>DSettingsDia</name>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Thème</translation>
    </message>
    <message>
        <source>Background image</source>
        <translation>Image d&apos;arrière-plan</translation>
    </message>
    <message>
        <source>Auto start</source>
        <translation>Démarrage automatique</translation>
    </message>
    <message>
        <source>Launch applications when the system starts (Minimized)</source>
        <translation>Lancer l&apos;application au démarrage du système (réduite)</translation>
    </message>
    <message>
        <source>Close startup to tray</source>
        <translation>Réduire dans la zone de notification à la fermeture</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Mise à jour</translation>
    </message>
    <message>
        <source>Firmware upgrade check</source>
        <translation>Vérifier la mise à jour du micrologiciel</translation>
    </message>
    <message>
        <source>Application software</source>
        <translation>Logiciel d&apos;application</translation>
    </message>
    <message>
        <source>Check Update</source>
        <translation>Rechercher des mises à jour</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Sombre</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Clair</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Rose</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Autre</translation>
    </message>
    <message>
        <source>&lt;span style=&quot; font-family:&apos;%3&apos;; font-size:12pt; color:#ff6666;&quot;&gt;&lt;/span&gt;&lt;a href=&quot;Company|%1|&quot;&gt;&lt;span style=&quot; font-size:12pt; text-decoration: underline; color:rgb(%2);&quot;&gt;%1&lt;/span&gt;&lt;/a&gt;</source>
        <translation>&lt;span style=&quot; font-family:&apos;%3&apos;; font-size:12pt; color:#ff6666;&quot;&gt;&lt;/span&gt;&lt;a href=&quot;Company|%1|&quot;&gt;&lt;span style=&quot; font-size:12pt; text-decoration: underline; color:rgb(%2);&quot;&gt;%1&lt;/span&gt;&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>DSoftKeyboardPage</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
</context>
<context>
    <name>DStrokeConfigView</name>
    <message>
        <source>DStrokeConfigView</source>
        <translation>DStrokeConfigView</translation>
    </message>
    <message>
        <source>Trigger points for DKS actions</source>
        <translation>Points de déclenchement des actions DKS</translation>
    </message>
    <message>
        <source>4.0mm</source>
        <translation>4.0mm</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>DTriggerSettingPage</name>
    <message>
        <source>DTriggerSettingPage</source>
        <translation>DTriggerSettingPage</translation>
    </message>
    <message>
        <source>Quick trigger</source>
        <translation>Déclenchement rapide</translation>
    </message>
    <message>
        <source>Customize and adjust your trigger stroke and reset stroke based on your intention to press or release the button.</source>
        <translation>Personnalisez la course de déclenchement et la course de réinitialisation selon votre intention d&apos;appuyer sur la touche ou de la relâcher.</translation>
    </message>
    <message>
        <source>Secondary sensitivity</source>
        <translation>Sensibilité secondaire</translation>
    </message>
    <message>
        <source>You can separately set the stroke values for quick trigger pressing (triggering) and releasing (resetting).</source>
        <translation>Vous pouvez régler séparément la course du déclenchement rapide à l&apos;appui (déclenchement) et au relâchement (réinitialisation).</translation>
    </message>
    <message>
        <source>Press/Release</source>
        <translation>Appui/relâchement</translation>
    </message>
    <message>
        <source>0.1mm</source>
        <translation>0.1mm</translation>
    </message>
    <message>
        <source>Press</source>
        <translation>Appui</translation>
    </message>
    <message>
        <source>Release</source>
        <translation>Relâchement</translation>
    </message>
    <message>
        <source>Key anti shake</source>
        <translation>Anti-rebond des touches</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Reset sensitivity</source>
        <translation>Réinitialiser la sensibilité</translation>
    </message>
    <message>
        <source>Rate return</source>
        <translation>Taux de rapport</translation>
    </message>
    <message>
        <source>1K</source>
        <translation>1K</translation>
    </message>
    <message>
        <source>Into calibration mode</source>
        <translation>Entrer en mode calibrage</translation>
    </message>
    <message>
        <source>Start calibration</source>
        <translation>Démarrer le calibrage</translation>
    </message>
    <message>
        <source>Intensity tracking</source>
        <translation>Suivi de l&apos;intensité</translation>
    </message>
    <message>
        <source>Key calibration steps</source>
        <translation>Étapes du calibrage des touches</translation>
    </message>
    <message>
        <source>About the travel scale</source>
        <translation>À propos de l&apos;échelle de course</translation>
    </message>
</context>
<context>
    <name>DUpdateFirmwareDia</name>
    <message>
        <source>Update Firmware</source>
        <translation>Mettre à jour le micrologiciel</translation>
    </message>
</context>
<context>
    <name>DVirtualKeyboardTool</name>
    <message>
        <source>DVirtualKeyboardTool</source>
        <translation>DVirtualKeyboardTool</translation>
    </message>
    <message>
        <source>Virtual Keyboard</source>
        <translation>Clavier virtuel</translation>
    </message>
</context>
<context>
    <name>KeyName</name>
    <message>
        <source>Knob turn clockwise</source>
        <translation>Rotation de la molette dans le sens horaire</translation>
    </message>
    <message>
        <source>Knob turn anticlockwise</source>
        <translation>Rotation de la molette dans le sens antihoraire</translation>
    </message>
    <message>
        <source>Knob press</source>
        <translation>Appui sur la molette</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espace</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Left Shift</source>
        <translation>Maj gauche</translation>
    </message>
    <message>
        <source>Right Shift</source>
        <translation>Maj droite</translation>
    </message>
    <message>
        <source>Left Ctrl</source>
        <translation>Ctrl gauche</translation>
    </message>
    <message>
        <source>Right Ctrl</source>
        <translation>Ctrl droit</translation>
    </message>
    <message>
        <source>Left Alt</source>
        <translation>Alt gauche</translation>
    </message>
    <message>
        <source>Right Alt</source>
        <translation>Alt droit</translation>
    </message>
    <message>
        <source>Yen</source>
        <translation>Yen</translation>
    </message>
    <message>
        <source>Ro</source>
        <translation>Ro</translation>
    </message>
    <message>
        <source>No conversion</source>
        <translation>Sans conversion</translation>
    </message>
    <message>
        <source>Conversion</source>
        <translation>Conversion</translation>
    </message>
    <message>
        <source>Katakana/Hiragana</source>
        <translation>Katakana/Hiragana</translation>
    </message>
    <message>
        <source>Korean/English</source>
        <translation>Coréen/anglais</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Chinois</translation>
    </message>
    <message>
        <source>Left Win</source>
        <translation>Win gauche</translation>
    </message>
    <message>
        <source>Right Win</source>
        <translation>Win droit</translation>
    </message>
    <message>
        <source>No key selected</source>
        <translation>Aucune touche</translation>
    </message>
    <message>
        <source>Backslash (ISO)</source>
        <translation>Barre inverse (ISO)</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Entrée</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Échap</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Retour arrière</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tabulation</translation>
    </message>
    <message>
        <source>Caps Lock</source>
        <translation>Verrouillage majuscules</translation>
    </message>
    <message>
        <source>Print Screen</source>
        <translation>Impression écran</translation>
    </message>
    <message>
        <source>Scroll Lock</source>
        <translation>Arrêt défilement</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Insertion</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Début</translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation>Page précédente</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Suppression</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Page Down</source>
        <translation>Page suivante</translation>
    </message>
    <message>
        <source>Num Lock</source>
        <translation>Verrouillage numérique</translation>
    </message>
    <message>
        <source>Keypad %1</source>
        <translation>Pavé numérique %1</translation>
    </message>
    <message>
        <source>Keypad Enter</source>
        <translation>Entrée du pavé numérique</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Muet</translation>
    </message>
    <message>
        <source>Volume Up</source>
        <translation>Volume plus</translation>
    </message>
    <message>
        <source>Volume Down</source>
        <translation>Volume moins</translation>
    </message>
</context>
<context>
    <name>KeyTipPopup</name>
    <message>
        <source>Key tip</source>
        <translation>Info-bulle de la touche</translation>
    </message>
</context>
<context>
    <name>MagneticReport</name>
    <message>
        <source>Operate successful</source>
        <translation>Opération réussie</translation>
    </message>
    <message>
        <source>Operate failed: the keyboard is not connected</source>
        <translation>Échec de l&apos;opération : le clavier n&apos;est pas connecté</translation>
    </message>
</context>
<context>
    <name>ProfileController</name>
    <message>
        <source>The number of profile has reached the maximum</source>
        <translation>Le nombre maximal de profils est atteint</translation>
    </message>
    <message>
        <source>Create failed, the index node is already existence, please checked</source>
        <translation>Échec de la création : un profil avec cet index existe déjà, veuillez vérifier</translation>
    </message>
    <message>
        <source>Create profile failed</source>
        <translation>Échec de la création du profil</translation>
    </message>
    <message>
        <source>Create profile successful</source>
        <translation>Profil créé avec succès</translation>
    </message>
    <message>
        <source>Need keep at least one profile</source>
        <translation>Au moins un profil doit être conservé</translation>
    </message>
    <message>
        <source>Delete profile failed</source>
        <translation>Échec de la suppression du profil</translation>
    </message>
    <message>
        <source>Delete profile successful</source>
        <translation>Profil supprimé avec succès</translation>
    </message>
    <message>
        <source>Please select save directory first</source>
        <translation>Veuillez d&apos;abord choisir le dossier de destination</translation>
    </message>
    <message>
        <source>This index node non-existent</source>
        <translation>Aucun profil n&apos;existe pour cet index</translation>
    </message>
    <message>
        <source>The profile name cannot be used as a file name</source>
        <translation>Le nom du profil ne peut pas servir de nom de fichier</translation>
    </message>
    <message>
        <source>Export profile successful</source>
        <translation>Profil exporté avec succès</translation>
    </message>
    <message>
        <source>Export profile failed</source>
        <translation>Échec de l&apos;exportation du profil</translation>
    </message>
    <message>
        <source>Please select import file first</source>
        <translation>Veuillez d&apos;abord choisir le fichier à importer</translation>
    </message>
    <message>
        <source>Import profile failed</source>
        <translation>Échec de l&apos;importation du profil</translation>
    </message>
    <message>
        <source>Import profile successful</source>
        <translation>Profil importé avec succès</translation>
    </message>
    <message>
        <source>Profile name can&apos;t empty</source>
        <translation>Le nom du profil ne peut pas être vide</translation>
    </message>
    <message>
        <source>Modify profile info failed</source>
        <translation>Échec de la modification du profil</translation>
    </message>
    <message>
        <source>Modify profile info successful</source>
        <translation>Profil modifié avec succès</translation>
    </message>
    <message>
        <source>Reset the current profile failed</source>
        <translation>Échec de la réinitialisation du profil actuel</translation>
    </message>
    <message>
        <source>Reset the current profile successful</source>
        <translation>Profil actuel réinitialisé avec succès</translation>
    </message>
    <message>
        <source>The time when the light enters sleep cannot be longer than the keyboard enters sleep</source>
        <translation>La mise en veille de l&apos;éclairage ne peut pas être plus tardive que celle du clavier</translation>
    </message>
    <message>
        <source>Keyboard enters sleep time is too short</source>
        <translation>Le délai de mise en veille du clavier est trop court</translation>
    </message>
    <message>
        <source>Sleep time set failed</source>
        <translation>Échec du réglage du délai de veille</translation>
    </message>
    <message>
        <source>Saving the sleep time failed</source>
        <translation>Échec de l&apos;enregistrement du délai de veille</translation>
    </message>
    <message>
        <source>Sleep time has been set</source>
        <translation>Le délai de veille a été réglé</translation>
    </message>
    <message>
        <source>Import profile successful, as &quot;%1&quot;: the name &quot;%2&quot; is taken</source>
        <translation>Profil importé sous le nom « %1 » : le nom « %2 » est déjà pris</translation>
    </message>
    <message>
        <source>The profile name is unchanged</source>
        <translation>Le nom du profil n&apos;a pas changé</translation>
    </message>
    <message>
        <source>Left at their own function, as this keyboard cannot hold what the profile gives them: %1</source>
        <translation>Ces touches gardent leur propre fonction, car ce clavier ne peut pas contenir ce que le profil leur attribue : %1</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <comment>Translate this string to the string &apos;LTR&apos; in left-to-right languages or to &apos;RTL&apos; in right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.</comment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Press Esc to stop recording</source>
        <translation>Appuyez sur Échap pour arrêter l&apos;enregistrement</translation>
    </message>
    <message numerus="yes">
        <source>%n keys are bound to this advanced key. Delete it? The keys go back to their default function.</source>
        <translation>
            <numerusform>%n touche est associée à cette touche avancée. La supprimer ? La touche reprend sa fonction par défaut.</numerusform>
            <numerusform>%n touches sont associées à cette touche avancée. La supprimer ? Les touches reprennent leur fonction par défaut.</numerusform>
        </translation>
    </message>
    <message>
        <source>The keyboard cannot be opened: install the udev rule (see the README), then reload the rules:</source>
        <translation>Impossible d&apos;ouvrir le clavier : installez la règle udev (voir le README), puis rechargez les règles :</translation>
    </message>
    <message>
        <source>Waits in its update mode</source>
        <translation>Attend en mode de mise à jour</translation>
    </message>
    <message>
        <source>A keyboard waits in its update mode, but no update of this program left it there, so nothing is written to it. Unplug it and plug it in again; if it stays in update mode, finish the update with the program that started it.</source>
        <translation>Un clavier attend en mode de mise à jour, mais aucune mise à jour de ce programme ne l&apos;y a laissé : rien n&apos;y est donc écrit. Débranchez-le puis rebranchez-le ; s&apos;il reste en mode de mise à jour, terminez la mise à jour avec le programme qui l&apos;a lancée.</translation>
    </message>
    <message>
        <source>Unknow</source>
        <translation>Inconnu</translation>
    </message>
    <message>
        <source>Minimize(&amp;N)</source>
        <translation>Réduire(&amp;N)</translation>
    </message>
    <message>
        <source>Maximize(&amp;X)</source>
        <translation>Agrandir(&amp;X)</translation>
    </message>
    <message>
        <source>Revert(&amp;R)</source>
        <translation>Restaurer(&amp;R)</translation>
    </message>
    <message>
        <source>Quit(&amp;Q)</source>
        <translation>Quitter(&amp;Q)</translation>
    </message>
    <message>
        <source>Remap Key</source>
        <translation>Réaffecter la touche</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>Macro</translation>
    </message>
    <message>
        <source>Key Combination</source>
        <translation>Combinaison de touches</translation>
    </message>
    <message>
        <source>Multimedia</source>
        <translation>Multimédia</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Souris</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Désactiver</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Switch Profile</source>
        <translation>Changer de profil</translation>
    </message>
    <message>
        <source>Launch Application</source>
        <translation>Lancer une application</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Raccourcis</translation>
    </message>
    <message>
        <source>Key Config</source>
        <translation>Configuration des touches</translation>
    </message>
    <message>
        <source>Keyboard Light</source>
        <translation>Éclairage du clavier</translation>
    </message>
    <message>
        <source>Atmosphere Light</source>
        <translation>Éclairage d&apos;ambiance</translation>
    </message>
    <message>
        <source>Senior Keys</source>
        <translation>Touches avancées</translation>
    </message>
    <message>
        <source>Volume +</source>
        <translation>Volume +</translation>
    </message>
    <message>
        <source>Volume -</source>
        <translation>Volume -</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Muet</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>Lecture/pause</translation>
    </message>
    <message>
        <source>Next track</source>
        <translation>Piste suivante</translation>
    </message>
    <message>
        <source>Prev track</source>
        <translation>Piste précédente</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêt</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Lecteur</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Calculatrice</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Ordinateur</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Navigateur</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Screen brightness+</source>
        <translation>Luminosité de l&apos;écran+</translation>
    </message>
    <message>
        <source>Screen brightness-</source>
        <translation>Luminosité de l&apos;écran-</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Mouse Left</source>
        <translation>Bouton gauche</translation>
    </message>
    <message>
        <source>Mouse Center</source>
        <translation>Bouton central</translation>
    </message>
    <message>
        <source>Mouse Right</source>
        <translation>Bouton droit</translation>
    </message>
    <message>
        <source>Scroll Up</source>
        <translation>Défiler vers le haut</translation>
    </message>
    <message>
        <source>Scroll Down</source>
        <translation>Défiler vers le bas</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Backward</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Sniper Key</source>
        <translation>Touche sniper</translation>
    </message>
    <message>
        <source>Close window</source>
        <translation>Fermer la fenêtre</translation>
    </message>
    <message>
        <source>Switch windows</source>
        <translation>Changer de fenêtre</translation>
    </message>
    <message>
        <source>Show desktop</source>
        <translation>Afficher le bureau</translation>
    </message>
    <message>
        <source>My computer</source>
        <translation>Poste de travail</translation>
    </message>
    <message>
        <source>Lock computer</source>
        <translation>Verrouiller l&apos;ordinateur</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Trouver</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Lock keyboard</source>
        <translation>Verrouiller le clavier</translation>
    </message>
    <message>
        <source>Lock/Unlock Win</source>
        <translation>Verrouiller/déverrouiller Win</translation>
    </message>
    <message>
        <source>Lock win</source>
        <translation>Verrouiller Win</translation>
    </message>
    <message>
        <source>Unlock win</source>
        <translation>Déverrouiller Win</translation>
    </message>
    <message>
        <source>Default layer</source>
        <translation>Couche par défaut</translation>
    </message>
    <message>
        <source>FN layer</source>
        <translation>Couche FN</translation>
    </message>
    <message>
        <source>FN1 layer</source>
        <translation>Couche FN1</translation>
    </message>
    <message>
        <source>Power query</source>
        <translation>Niveau de batterie</translation>
    </message>
    <message>
        <source>Bluetooth 1</source>
        <translation>Bluetooth 1</translation>
    </message>
    <message>
        <source>Bluetooth 2</source>
        <translation>Bluetooth 2</translation>
    </message>
    <message>
        <source>Bluetooth 3</source>
        <translation>Bluetooth 3</translation>
    </message>
    <message>
        <source>2.4G switching</source>
        <translation>Passer en 2.4G</translation>
    </message>
    <message>
        <source>USB switching</source>
        <translation>Passer en USB</translation>
    </message>
    <message>
        <source>Overall light</source>
        <translation>Éclairage global</translation>
    </message>
    <message>
        <source>Interaction light</source>
        <translation>Éclairage interactif</translation>
    </message>
    <message>
        <source>All light</source>
        <translation>Tout l&apos;éclairage</translation>
    </message>
    <message>
        <source>Static</source>
        <translation>Statique</translation>
    </message>
    <message>
        <source>Brightness +</source>
        <translation>Luminosité +</translation>
    </message>
    <message>
        <source>Brightness -</source>
        <translation>Luminosité -</translation>
    </message>
    <message>
        <source>Speed +</source>
        <translation>Vitesse +</translation>
    </message>
    <message>
        <source>Speed -</source>
        <translation>Vitesse -</translation>
    </message>
    <message>
        <source>Direction +1</source>
        <translation>Direction +1</translation>
    </message>
    <message>
        <source>Direction -1</source>
        <translation>Direction -1</translation>
    </message>
    <message>
        <source>Direction Loop</source>
        <translation>Cycle de direction</translation>
    </message>
    <message>
        <source>Into full color</source>
        <translation>Passer en couleurs complètes</translation>
    </message>
    <message>
        <source>Top color changed</source>
        <translation>Changer la couleur du haut</translation>
    </message>
    <message>
        <source>Bottom color changed</source>
        <translation>Changer la couleur du bas</translation>
    </message>
    <message>
        <source>Custom 1</source>
        <translation>Personnalisé 1</translation>
    </message>
    <message>
        <source>Custom 2</source>
        <translation>Personnalisé 2</translation>
    </message>
    <message>
        <source>Close all</source>
        <translation>Tout éteindre</translation>
    </message>
    <message>
        <source>Close back light</source>
        <translation>Éteindre le rétroéclairage</translation>
    </message>
    <message>
        <source>Stop back light</source>
        <translation>Figer le rétroéclairage</translation>
    </message>
    <message>
        <source>Light recording</source>
        <translation>Enregistrement de l&apos;éclairage</translation>
    </message>
    <message>
        <source>Close side light</source>
        <translation>Éteindre l&apos;éclairage latéral</translation>
    </message>
    <message>
        <source>Stop side light</source>
        <translation>Figer l&apos;éclairage latéral</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>No upgradeable devices found</source>
        <translation>Aucun appareil pouvant être mis à jour</translation>
    </message>
    <message>
        <source>Korean/English</source>
        <translation>Coréen/anglais</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Chinois</translation>
    </message>
    <message>
        <source>K14</source>
        <translation>K14</translation>
    </message>
    <message>
        <source>K45</source>
        <translation>K45</translation>
    </message>
    <message>
        <source>K56</source>
        <translation>K56</translation>
    </message>
    <message>
        <source>K131</source>
        <translation>K131</translation>
    </message>
    <message>
        <source>K132</source>
        <translation>K132</translation>
    </message>
    <message>
        <source>K133</source>
        <translation>K133</translation>
    </message>
    <message>
        <source>Virtual Keyboard</source>
        <translation>Clavier virtuel</translation>
    </message>
    <message>
        <source>The key layout of %1 could not be read</source>
        <translation>Impossible de lire la disposition des touches de %1</translation>
    </message>
    <message>
        <source>Cannot remapped</source>
        <translation>Non réaffectable</translation>
    </message>
    <message>
        <source>Press</source>
        <translation>Appui</translation>
    </message>
    <message>
        <source>Release</source>
        <translation>Relâchement</translation>
    </message>
    <message>
        <source>Key triggered</source>
        <translation>Déclenchement de la touche</translation>
    </message>
    <message>
        <source>Side light %1</source>
        <translation>Éclairage latéral %1</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Thème</translation>
    </message>
    <message>
        <source>Background image</source>
        <translation>Image d&apos;arrière-plan</translation>
    </message>
    <message>
        <source>Auto start</source>
        <translation>Démarrage automatique</translation>
    </message>
    <message>
        <source>Launch applications when the system starts (Minimized)</source>
        <translation>Lancer l&apos;application au démarrage du système (réduite)</translation>
    </message>
    <message>
        <source>Close startup to tray</source>
        <translation>Réduire dans la zone de notification à la fermeture</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Mise à jour</translation>
    </message>
    <message>
        <source>Firmware upgrade check</source>
        <translation>Vérifier la mise à jour du micrologiciel</translation>
    </message>
    <message>
        <source>Set config success</source>
        <translation>Paramètre enregistré</translation>
    </message>
    <message>
        <source>Firmware Info</source>
        <translation>Informations sur le micrologiciel</translation>
    </message>
    <message>
        <source>Remap with key?</source>
        <translation>Vers quelle touche&#xa0;?</translation>
    </message>
    <message>
        <source>Enter key?</source>
        <translation>Saisir les touches ?</translation>
    </message>
    <message>
        <source>Select App</source>
        <translation>Choisir une application</translation>
    </message>
    <message>
        <source>Please select the path where your app is located</source>
        <translation>Veuillez choisir le chemin de votre application</translation>
    </message>
    <message>
        <source>Select application</source>
        <translation>Choisir l&apos;application</translation>
    </message>
    <message>
        <source>Applications (*.desktop)</source>
        <translation>Applications (*.desktop)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Enter text ...</source>
        <translation>Saisissez le texte...</translation>
    </message>
    <message>
        <source>Mouse Key</source>
        <translation>Touches de souris</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Type :</translation>
    </message>
    <message>
        <source>Function:</source>
        <translation>Fonction :</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Touche</translation>
    </message>
    <message>
        <source>Please select one Key first</source>
        <translation>Veuillez d&apos;abord sélectionner une touche</translation>
    </message>
    <message>
        <source>Operate successful</source>
        <translation>Opération réussie</translation>
    </message>
    <message>
        <source>Operate failed, the profile could not be saved</source>
        <translation>Échec de l&apos;opération, le profil n&apos;a pas pu être enregistré</translation>
    </message>
    <message>
        <source>Setting failed because the text is empty</source>
        <translation>Échec du réglage : le texte est vide</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Light Press</source>
        <translation>Appui léger</translation>
    </message>
    <message>
        <source>Heavy Press</source>
        <translation>Appui fort</translation>
    </message>
    <message>
        <source>If Win Lock is on:</source>
        <translation>Quand le verrouillage Win est actif :</translation>
    </message>
    <message>
        <source>Disable Windows key</source>
        <translation>Désactiver la touche Windows</translation>
    </message>
    <message>
        <source>Disable SHIFT+TAB</source>
        <translation>Désactiver SHIFT+TAB</translation>
    </message>
    <message>
        <source>Disable ALT+TAB</source>
        <translation>Désactiver ALT+TAB</translation>
    </message>
    <message>
        <source>Disable ALT+F4</source>
        <translation>Désactiver ALT+F4</translation>
    </message>
    <message>
        <source>Light into sleep:</source>
        <translation>Veille de l&apos;éclairage :</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>secondes</translation>
    </message>
    <message>
        <source>Keyboard into sleep:</source>
        <translation>Veille du clavier :</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>minutes</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Valider</translation>
    </message>
    <message>
        <source>Reset current profile</source>
        <translation>Réinitialiser le profil actuel</translation>
    </message>
    <message>
        <source>Keyboard properties</source>
        <translation>Propriétés du clavier</translation>
    </message>
    <message>
        <source>Prohibit Sleep</source>
        <translation>Empêcher la veille</translation>
    </message>
    <message>
        <source>Saving the Win lock choices failed</source>
        <translation>Échec de l&apos;enregistrement des options du verrouillage Win</translation>
    </message>
    <message>
        <source>The desktop&apos;s keyboard settings could not be opened</source>
        <translation>Impossible d&apos;ouvrir les paramètres du clavier du bureau</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Créer</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Modify Name</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Save directory</source>
        <translation>Dossier de destination</translation>
    </message>
    <message>
        <source>Open profile file</source>
        <translation>Ouvrir un fichier de profil</translation>
    </message>
    <message>
        <source>Profile files(*.xml)</source>
        <translation>Fichiers de profil(*.xml)</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Whether to reset the current profile?</source>
        <translation>Réinitialiser le profil actuel ?</translation>
    </message>
    <message>
        <source>%1 already exists. Do you want to replace it?</source>
        <translation>%1 existe déjà. Voulez-vous le remplacer ?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Download config successful</source>
        <translation>Configuration téléchargée avec succès</translation>
    </message>
    <message>
        <source>Download config failed, Please try again</source>
        <translation>Échec du téléchargement de la configuration, veuillez réessayer</translation>
    </message>
    <message numerus="yes">
        <source>Download refused: %n keys play macros, the keyboard holds %1 macros</source>
        <translation>
            <numerusform>Téléchargement refusé : %n touche exécute une macro, le clavier en contient au plus %1</numerusform>
            <numerusform>Téléchargement refusé : %n touches exécutent des macros, le clavier en contient au plus %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Download refused: %n keys are bound to advanced keys, the keyboard holds %1 advanced keys</source>
        <translation>
            <numerusform>Téléchargement refusé : %n touche est liée à une touche avancée, le clavier en contient au plus %1</numerusform>
            <numerusform>Téléchargement refusé : %n touches sont liées à des touches avancées, le clavier en contient au plus %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Left Click</source>
        <translation>Clic gauche</translation>
    </message>
    <message>
        <source>Center Click</source>
        <translation>Clic central</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>Clic droit</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Vider</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Monter</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Descendre</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Start record</source>
        <translation>Démarrer l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Stop record</source>
        <translation>Arrêter l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Add macro successful</source>
        <translation>Macro ajoutée</translation>
    </message>
    <message>
        <source>Delete macro successful</source>
        <translation>Macro supprimée</translation>
    </message>
    <message>
        <source>Macro name can&apos;t be empty</source>
        <translation>Le nom de la macro ne peut pas être vide</translation>
    </message>
    <message>
        <source>Modify macro name successful</source>
        <translation>Nom de la macro modifié</translation>
    </message>
    <message>
        <source>Please select a specific location first</source>
        <translation>Veuillez d&apos;abord choisir une position</translation>
    </message>
    <message>
        <source>Please enter a key</source>
        <translation>Veuillez saisir une touche</translation>
    </message>
    <message>
        <source>The record of events has reached the limit</source>
        <translation>Le nombre maximal d&apos;événements est atteint</translation>
    </message>
    <message>
        <source>Insert successful</source>
        <translation>Insertion réussie</translation>
    </message>
    <message>
        <source>Modify successful</source>
        <translation>Modification réussie</translation>
    </message>
    <message>
        <source>Please select a macro first</source>
        <translation>Veuillez d&apos;abord choisir une macro</translation>
    </message>
    <message>
        <source>Clear record macro successful</source>
        <translation>Enregistrement de la macro vidé</translation>
    </message>
    <message>
        <source>Please select save directory first</source>
        <translation>Veuillez d&apos;abord choisir un dossier</translation>
    </message>
    <message>
        <source>Export macro successful</source>
        <translation>Macro exportée</translation>
    </message>
    <message>
        <source>Open macro file</source>
        <translation>Ouvrir un fichier de macro</translation>
    </message>
    <message>
        <source>Macro files(*.xml)</source>
        <translation>Fichiers de macro(*.xml)</translation>
    </message>
    <message>
        <source>Import macro failed: the file is damaged</source>
        <translation>Échec de l&apos;importation : le fichier est endommagé</translation>
    </message>
    <message>
        <source>Import macro successful</source>
        <translation>Macro importée</translation>
    </message>
    <message>
        <source>Start record macro</source>
        <translation>Enregistrement de la macro démarré</translation>
    </message>
    <message>
        <source>Stop record macro</source>
        <translation>Enregistrement de la macro arrêté</translation>
    </message>
    <message>
        <source>Assign Macro</source>
        <translation>Attribuer une macro</translation>
    </message>
    <message>
        <source>Assign Profile</source>
        <translation>Attribuer un profil</translation>
    </message>
    <message>
        <source>Continous playback on/off</source>
        <translation>Lecture continue activée/désactivée</translation>
    </message>
    <message>
        <source>Play Number</source>
        <translation>Nombre de lectures</translation>
    </message>
    <message>
        <source>Play Number 1,2,3...</source>
        <translation>Nombre de lectures 1,2,3...</translation>
    </message>
    <message>
        <source>Play Type</source>
        <translation>Mode de lecture</translation>
    </message>
    <message>
        <source>Play multiple times</source>
        <translation>Lire plusieurs fois</translation>
    </message>
    <message>
        <source>Play once</source>
        <translation>Lire une fois</translation>
    </message>
    <message>
        <source>Play while assigned key is pressed</source>
        <translation>Lire tant que la touche attribuée est enfoncée</translation>
    </message>
    <message>
        <source>There is no macro to assign, please record a macro first</source>
        <translation>Aucune macro à attribuer, veuillez d&apos;abord enregistrer une macro</translation>
    </message>
    <message>
        <source>Brightness:</source>
        <translation>Luminosité :</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Vitesse :</translation>
    </message>
    <message>
        <source>Direction:</source>
        <translation>Direction :</translation>
    </message>
    <message>
        <source>Full color</source>
        <translation>Toutes couleurs</translation>
    </message>
    <message>
        <source>Top color</source>
        <translation>Couleur du haut</translation>
    </message>
    <message>
        <source>Bottom color</source>
        <translation>Couleur du bas</translation>
    </message>
    <message>
        <source>Custom light</source>
        <translation>Éclairage personnalisé</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Luminosité</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>Keyboard/Ambient</source>
        <translation>Clavier/ambiance</translation>
    </message>
    <message>
        <source>The device has no atmosphere lamp</source>
        <translation>L&apos;appareil n&apos;a pas d&apos;éclairage d&apos;ambiance</translation>
    </message>
    <message>
        <source>DPI</source>
        <translation>DPI</translation>
    </message>
    <message>
        <source>Wave</source>
        <translation>Vague</translation>
    </message>
    <message>
        <source>Custom light name can&apos;t be empty</source>
        <translation>Le nom de l&apos;éclairage personnalisé ne peut pas être vide</translation>
    </message>
    <message>
        <source>Modify custom light name successful</source>
        <translation>Nom de l&apos;éclairage personnalisé modifié</translation>
    </message>
    <message>
        <source>Breath</source>
        <translation>Respiration</translation>
    </message>
    <message>
        <source>Neon</source>
        <translation>Néon</translation>
    </message>
    <message>
        <source>Radar</source>
        <translation>Radar</translation>
    </message>
    <message>
        <source>Snake</source>
        <translation>Serpent</translation>
    </message>
    <message>
        <source>Reactive</source>
        <translation>Réactif</translation>
    </message>
    <message>
        <source>Aurora</source>
        <translation>Aurore</translation>
    </message>
    <message>
        <source>Ripple</source>
        <translation>Ondulation</translation>
    </message>
    <message>
        <source>Twinkle</source>
        <translation>Scintillement</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>Cross</source>
        <translation>Croix</translation>
    </message>
    <message>
        <source>Speed Respond</source>
        <translation>Réponse à la vitesse</translation>
    </message>
    <message>
        <source>Auto Ripple</source>
        <translation>Ondulation auto</translation>
    </message>
    <message>
        <source>Striation</source>
        <translation>Stries</translation>
    </message>
    <message>
        <source>Fireworks</source>
        <translation>Feux d&apos;artifice</translation>
    </message>
    <message>
        <source>Musical Rhythm</source>
        <translation>Rythme musical</translation>
    </message>
    <message>
        <source>Collision</source>
        <translation>Collision</translation>
    </message>
    <message>
        <source>1.Into key calibration mode first;</source>
        <translation>1.Entrez d&apos;abord en mode de calibrage des touches ;</translation>
    </message>
    <message>
        <source>2.Select one key;</source>
        <translation>2.Sélectionnez une touche ;</translation>
    </message>
    <message>
        <source>3.Clicked &quot;Start calibration&quot;;</source>
        <translation>3.Cliquez sur « Démarrer le calibrage » ;</translation>
    </message>
    <message>
        <source>4.Press the selected key;</source>
        <translation>4.Appuyez sur la touche sélectionnée ;</translation>
    </message>
    <message>
        <source>5.Return key calibration results;</source>
        <translation>5.Le résultat du calibrage s&apos;affiche ;</translation>
    </message>
    <message>
        <source>Set the required press key duration for triggering.</source>
        <translation>Réglez la course d&apos;appui nécessaire au déclenchement.</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Quick trigger</source>
        <translation>Déclenchement rapide</translation>
    </message>
    <message>
        <source>Sensitivity of pressing and releasing</source>
        <translation>Sensibilité à l&apos;appui et au relâchement</translation>
    </message>
    <message>
        <source>Reset sensitivity</source>
        <translation>Réinitialiser la sensibilité</translation>
    </message>
    <message>
        <source>Rate return</source>
        <translation>Taux de rapport</translation>
    </message>
    <message>
        <source>Key calibration mode</source>
        <translation>Mode de calibrage des touches</translation>
    </message>
    <message>
        <source>Start calibration</source>
        <translation>Démarrer le calibrage</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Déclenchement</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialisation</translation>
    </message>
    <message>
        <source>Customize and adjust your trigger stroke and reset stroke based on your intention to press or release the button.</source>
        <translation>Personnalisez la course de déclenchement et la course de réinitialisation selon votre intention d&apos;appuyer sur la touche ou de la relâcher.</translation>
    </message>
    <message>
        <source>You can separately set the stroke values for quick trigger pressing (triggering) and releasing (resetting).</source>
        <translation>Vous pouvez régler séparément la course du déclenchement rapide à l&apos;appui (déclenchement) et au relâchement (réinitialisation).</translation>
    </message>
    <message>
        <source>When &quot;Single Key&quot; is selected, simply click a certain key to complete key configuration;</source>
        <translation>Avec « Touche unique », il suffit de cliquer sur une touche pour terminer la configuration ;</translation>
    </message>
    <message>
        <source>When &quot;Key Combination&quot; is selected, at least one combination key and one other key need to be selected to complete the input of the combination key, such as L_Shift+A or L_Shift+L_Ctrl+A;</source>
        <translation>Avec « Combinaison de touches », choisissez au moins une touche de modification et une autre touche pour terminer la combinaison, par exemple L_Shift+A ou L_Shift+L_Ctrl+A ;</translation>
    </message>
    <message>
        <source>Trigger points for DKS actions</source>
        <translation>Points de déclenchement des actions DKS</translation>
    </message>
    <message>
        <source>Normal Keys</source>
        <translation>Touches normales</translation>
    </message>
    <message>
        <source>Special Keys</source>
        <translation>Touches spéciales</translation>
    </message>
    <message>
        <source>Single Key</source>
        <translation>Touche unique</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Maintien</translation>
    </message>
    <message>
        <source>Click</source>
        <translation>Appui bref</translation>
    </message>
    <message>
        <source>Hold Duration</source>
        <translation>Durée de maintien</translation>
    </message>
    <message>
        <source>Senior keys is empty</source>
        <translation>Aucune touche avancée</translation>
    </message>
    <message>
        <source>The number of senior keys has reached the maximum</source>
        <translation>Le nombre maximal de touches avancées est atteint</translation>
    </message>
    <message>
        <source>Create senior keys successful</source>
        <translation>Touche avancée créée</translation>
    </message>
    <message>
        <source>Delete senior keys successful</source>
        <translation>Touche avancée supprimée</translation>
    </message>
    <message>
        <source>Update Firmware</source>
        <translation>Mettre à jour le micrologiciel</translation>
    </message>
    <message>
        <source>If the firmware is being updated, do not unplug the device!</source>
        <translation>Ne débranchez pas l&apos;appareil pendant la mise à jour du micrologiciel !</translation>
    </message>
    <message>
        <source>Update successful</source>
        <translation>Mise à jour réussie</translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation>Échec de la mise à jour</translation>
    </message>
    <message>
        <source>Product name:</source>
        <translation>Nom du produit :</translation>
    </message>
    <message>
        <source>Update progress:</source>
        <translation>Progression :</translation>
    </message>
    <message>
        <source>Current version:</source>
        <translation>Version actuelle :</translation>
    </message>
    <message>
        <source>New version:</source>
        <translation>Nouvelle version :</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>Profile menu</source>
        <translation>Menu du profil</translation>
    </message>
    <message>
        <source>Macro menu</source>
        <translation>Menu de la macro</translation>
    </message>
    <message>
        <source>Colour %1</source>
        <translation>Couleur %1</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Disperse</source>
        <translation>Disperser</translation>
    </message>
    <message>
        <source>Gather</source>
        <translation>Rassembler</translation>
    </message>
    <message>
        <source>Clockwise</source>
        <translation>Sens horaire</translation>
    </message>
    <message>
        <source>Anticlockwise</source>
        <translation>Sens antihoraire</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Key %1</source>
        <translation>Touche %1</translation>
    </message>
    <message>
        <source>Close startup to tray (no system tray found)</source>
        <translation>Réduire dans la zone de notification à la fermeture (aucune zone de notification trouvée)</translation>
    </message>
    <message>
        <source>The firmware image is not valid for this keyboard</source>
        <translation>L&apos;image du micrologiciel n&apos;est pas valide pour ce clavier</translation>
    </message>
    <message>
        <source>Reconnect the keyboard</source>
        <translation>Reconnectez le clavier</translation>
    </message>
    <message>
        <source>Copyright © %1. All rights reserved.</source>
        <translation>Copyright © %1. Tous droits réservés.</translation>
    </message>
    <message>
        <source>Saving the macro failed</source>
        <translation>Impossible d&apos;enregistrer la macro</translation>
    </message>
    <message>
        <source>The macro name cannot be used as a file name</source>
        <translation>Le nom de la macro ne peut pas servir de nom de fichier</translation>
    </message>
    <message>
        <source>Import macro failed: the file %1 cannot be opened</source>
        <translation>Échec de l&apos;importation de la macro : impossible d&apos;ouvrir le fichier %1</translation>
    </message>
    <message>
        <source>Import macro failed: the file is larger than %1 KiB</source>
        <translation>Échec de l&apos;importation de la macro : le fichier dépasse %1 Kio</translation>
    </message>
    <message>
        <source>Import macro failed: the file holds more than %1 events</source>
        <translation>Échec de l&apos;importation de la macro : le fichier contient plus de %1 événements</translation>
    </message>
    <message>
        <source>Import macro failed: the store already holds %1 macros</source>
        <translation>Échec de l&apos;importation de la macro : %1 macros sont déjà enregistrées</translation>
    </message>
    <message>
        <source>Saving the advanced key failed</source>
        <translation>Impossible d&apos;enregistrer la touche avancée</translation>
    </message>
    <message>
        <source>Saving the light settings failed</source>
        <translation>Échec de l&apos;enregistrement des réglages d&apos;éclairage</translation>
    </message>
    <message>
        <source>Key %1, point %2</source>
        <translation>Touche %1, point %2</translation>
    </message>
    <message>
        <source>Hold, as a new press</source>
        <translation>Maintien, comme nouvel appui</translation>
    </message>
    <message>
        <source>No action</source>
        <translation>Aucune action</translation>
    </message>
    <message>
        <source>Another keyboard is in update mode: finish or unplug it, then try again</source>
        <translation>Un autre clavier est en mode mise à jour : terminez-la ou débranchez-le, puis réessayez</translation>
    </message>
    <message>
        <source>Select a macro</source>
        <translation>Choisir une macro</translation>
    </message>
    <message>
        <source>Select an advanced key</source>
        <translation>Choisir une touche avancée</translation>
    </message>
    <message>
        <source>Please create or select a macro first</source>
        <translation>Veuillez d&apos;abord créer ou choisir une macro</translation>
    </message>
    <message numerus="yes">
        <source>Download refused: the macro &quot;%1&quot; has %n events, a key can play at most %2</source>
        <translation>
            <numerusform>Téléchargement refusé : la macro « %1 » comporte %n événement, une touche peut en jouer au plus %2</numerusform>
            <numerusform>Téléchargement refusé : la macro « %1 » comporte %n événements, une touche peut en jouer au plus %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Download refused: the macro &quot;%1&quot; a key plays is missing from the profile; assign the macro to the key again</source>
        <translation>Téléchargement refusé : la macro « %1 » jouée par une touche est absente du profil ; attribuez de nouveau la macro à la touche</translation>
    </message>
    <message>
        <source>Download refused: the macro &quot;%1&quot; has a delay of %2 ms, the keyboard holds at most %3 ms</source>
        <translation>Téléchargement refusé : la macro « %1 » a un délai de %2 ms, le clavier en conserve au plus %3 ms</translation>
    </message>
    <message>
        <source>A macro named &quot;%1&quot; exists already</source>
        <translation>Une macro nommée « %1 » existe déjà</translation>
    </message>
    <message numerus="yes">
        <source>This macro has %n events: it can be stored, but not downloaded, since a key can play at most %1 events</source>
        <translation>
            <numerusform>Cette macro comporte %n événement : elle peut être enregistrée, mais pas téléchargée, car une touche peut jouer au plus %1 événements</numerusform>
            <numerusform>Cette macro comporte %n événements : elle peut être enregistrée, mais pas téléchargée, car une touche peut jouer au plus %1 événements</numerusform>
        </translation>
    </message>
    <message>
        <source>This macro has a delay of %1 ms: it can be stored, but not downloaded, since the keyboard holds at most %2 ms</source>
        <translation>Cette macro a un délai de %1 ms : elle peut être enregistrée, mais pas téléchargée, car le clavier conserve au plus %2 ms</translation>
    </message>
    <message>
        <source>Add macro failed: the store already holds %1 macros</source>
        <translation>Échec de l&apos;ajout de la macro : %1 macros sont déjà enregistrées</translation>
    </message>
    <message>
        <source>Keys that play the macro &quot;%1&quot;: %2. Delete the macro? Those keys get their default function back.</source>
        <translation>Touches qui jouent la macro « %1 » : %2. Supprimer la macro ? Ces touches retrouvent leur fonction par défaut.</translation>
    </message>
    <message>
        <source>Delete macro failed: the keys that play it could not be changed</source>
        <translation>Échec de la suppression de la macro : les touches qui la jouent n&apos;ont pas pu être modifiées</translation>
    </message>
    <message>
        <source>The delay can be at most %1 ms</source>
        <translation>Le délai peut être au plus de %1 ms</translation>
    </message>
    <message>
        <source>Import macro failed: the file holds no macro events</source>
        <translation>Échec de l&apos;importation de la macro : le fichier ne contient aucun événement de macro</translation>
    </message>
    <message>
        <source>The keyboard in update mode is a %1, not the %2: nothing was written to it. Plug the %2 in to finish its update.</source>
        <translation>Le clavier en mode de mise à jour est un %1, pas le %2 : rien n&apos;y a été écrit. Branchez le %2 pour terminer sa mise à jour.</translation>
    </message>
    <message>
        <source>The keyboard in update mode does not say which model it is. Is it the %1 %2? Only then may the %1 firmware be written into it.</source>
        <translation>Le clavier en mode de mise à jour n&apos;indique pas son modèle. Est-ce le %1 %2 ? Seulement dans ce cas le micrologiciel du %1 peut y être écrit.</translation>
    </message>
    <message>
        <source>Nothing was written to the keyboard in update mode.</source>
        <translation>Rien n&apos;a été écrit sur le clavier en mode de mise à jour.</translation>
    </message>
    <message>
        <source>A keyboard waits in its update mode, but not where the %1 %2 was when its update was cut. Is it that %1? Answer Yes only if no other keyboard is in update mode: its update then goes on there.</source>
        <translation>Un clavier attend dans son mode de mise à jour, mais pas là où se trouvait le %1 %2 quand sa mise à jour a été coupée. Est-ce ce %1 ? Répondez Oui seulement si aucun autre clavier n&apos;est en mode de mise à jour : sa mise à jour se poursuivra alors là.</translation>
    </message>
    <message>
        <source>The macro was deleted meanwhile, please choose another one</source>
        <translation>La macro a été supprimée entre-temps, veuillez en choisir une autre</translation>
    </message>
    <message>
        <source>The advanced key was deleted meanwhile, please choose another one</source>
        <translation>La touche avancée a été supprimée entre-temps, veuillez en choisir une autre</translation>
    </message>
    <message>
        <source>Download refused: the macro &quot;%1&quot; a key plays has no events; record it or assign another macro to the key</source>
        <translation>Téléchargement refusé : la macro « %1 » jouée par une touche ne contient aucun événement ; enregistrez-la ou attribuez une autre macro à la touche</translation>
    </message>
    <message>
        <source>%1 (cannot be downloaded)</source>
        <translation>%1 (ne peut pas être téléchargée)</translation>
    </message>
    <message>
        <source>A keyboard waits in its update mode, but it is not known to be the %1 whose update was cut, so nothing is written to it. The record of that update is kept: the update is finished when the %1 waits in its update mode where it was plugged in, or when you answer Yes to the question that Settings &gt; Firmware upgrade check asks.</source>
        <translation>Un clavier attend en mode de mise à jour, mais on ne sait pas s&apos;il s&apos;agit du %1 dont la mise à jour a été interrompue : rien n&apos;y est donc écrit. L&apos;enregistrement de cette mise à jour est conservé : la mise à jour se termine quand le %1 attend en mode de mise à jour là où il était branché, ou quand vous répondez Oui à la question posée par Paramètres &gt; Vérifier la mise à jour du micrologiciel.</translation>
    </message>
    <message>
        <source>The update did not start and nothing was sent to the keyboard: the record that lets a cut update be finished cannot be written. %1</source>
        <translation>La mise à jour n&apos;a pas démarré et rien n&apos;a été envoyé au clavier : l&apos;enregistrement qui permet de terminer une mise à jour interrompue ne peut pas être écrit. %1</translation>
    </message>
    <message numerus="yes">
        <source>Download refused: %n keys are bound to advanced keys that no longer exist: %1</source>
        <translation>
            <numerusform>Téléchargement refusé : %n touche est liée à une touche avancée qui n&apos;existe plus : %1</numerusform>
            <numerusform>Téléchargement refusé : %n touches sont liées à des touches avancées qui n&apos;existent plus : %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Download refused: %n keys are bound to advanced keys, this keyboard has none: %1</source>
        <translation>
            <numerusform>Téléchargement refusé : %n touche est liée à une touche avancée, ce clavier n&apos;en a aucune : %1</numerusform>
            <numerusform>Téléchargement refusé : %n touches sont liées à des touches avancées, ce clavier n&apos;en a aucune : %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Download refused: this keyboard cannot perform what these keys are given: %1</source>
        <translation>Téléchargement refusé : ce clavier ne peut pas exécuter ce qui est attribué à ces touches : %1</translation>
    </message>
    <message>
        <source>Update %1</source>
        <extracomment>%1 is the keyboard&apos;s name as its row shows it.</extracomment>
        <translation>Mettre à jour %1</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>More than one keyboard waits in its update mode, and which one would be written cannot be told: leave only the keyboard to update plugged in, then try again. Each is finished in turn.</source>
        <translation>Plusieurs claviers attendent en mode de mise à jour, et on ne peut pas savoir lequel serait écrit : ne laissez branché que le clavier à mettre à jour, puis réessayez. Chacun est terminé à son tour.</translation>
    </message>
    <message>
        <source>An image was written, but the %1 whose update this was did not come back where it was plugged in, so the record of its update is kept: while it waits in its update mode, its update is offered again.</source>
        <translation>Une image a été écrite, mais le %1 visé par cette mise à jour n&apos;est pas revenu là où il était branché : l&apos;enregistrement de sa mise à jour est donc conservé, et tant qu&apos;il attend en mode de mise à jour, sa mise à jour est proposée de nouveau.</translation>
    </message>
    <message>
        <source>The keyboard is not connected, so nothing was sent to it. Connect it again, then press Update.</source>
        <translation>Le clavier n’est pas connecté : rien ne lui a été envoyé. Reconnectez-le, puis appuyez sur « Mettre à jour ».</translation>
    </message>
    <message>
        <source>Waiting for the keyboard…</source>
        <translation>En attente du clavier…</translation>
    </message>
    <message>
        <source>This key cannot be used in a macro: the keyboard has no code for it</source>
        <translation>Cette touche ne peut pas être utilisée dans une macro : le clavier n’a pas de code pour elle</translation>
    </message>
    <message>
        <source>Not started: another %1 in update mode could take the image. Unplug it first.</source>
        <extracomment>The line under the Update button of the keyboard whose update did not start. %1 is the keyboard&apos;s model.</extracomment>
        <translation>Non démarré&#xa0;: un autre clavier %1 en mode mise à jour pourrait recevoir le micrologiciel. Débranchez-le d&apos;abord.</translation>
    </message>
</context>
<context>
    <name>SVColorArea</name>
    <message>
        <source>Colour picker</source>
        <translation>Sélecteur de couleur</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>The settings file %1 cannot be read: %2</source>
        <translation>Impossible de lire le fichier de paramètres %1 : %2</translation>
    </message>
    <message>
        <source>The settings file %1 is damaged: it is larger than %2 KiB, more than any settings file holds</source>
        <translation>Le fichier de paramètres %1 est endommagé : il dépasse %2 Kio, plus que tout fichier de paramètres</translation>
    </message>
    <message>
        <source>The settings file %1 is damaged (line %2)</source>
        <translation>Le fichier de paramètres %1 est endommagé (ligne %2)</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be written: it is read-only</source>
        <translation>Impossible d&apos;écrire le fichier de paramètres %1 : il est en lecture seule</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be written: %2</source>
        <translation>Impossible d&apos;écrire le fichier de paramètres %1 : %2</translation>
    </message>
    <message>
        <source>The program uses the settings it holds, but changes of the settings are not kept.</source>
        <translation>Le programme utilise les paramètres qu&apos;il contient, mais les modifications des paramètres ne sont pas conservées.</translation>
    </message>
    <message>
        <source>The program starts with its default settings, and changes of the settings are not kept.</source>
        <translation>Le programme démarre avec ses paramètres par défaut, et les modifications des paramètres ne sont pas conservées.</translation>
    </message>
    <message>
        <source>%1.
%2 Keep the file as it is, or move it aside with the date in its name and start a new one?</source>
        <translation>%1.
%2 Garder le fichier tel quel, ou le mettre de côté avec la date dans son nom et en commencer un nouveau ?</translation>
    </message>
</context>
<context>
    <name>StoreFileQuestion</name>
    <message>
        <source>Tip</source>
        <translation>Astuce</translation>
    </message>
    <message>
        <source>Move aside and start anew</source>
        <translation>Mettre de côté et recommencer</translation>
    </message>
    <message>
        <source>Keep it</source>
        <translation>Le conserver</translation>
    </message>
    <message>
        <source>%1.
Its content cannot be shown. Keep the file as it is (the page stays empty), or move it aside with the date in its name and start a new one?</source>
        <translation>%1.
Son contenu ne peut pas être affiché. Conserver le fichier tel quel (la page reste vide) ou le mettre de côté avec la date dans son nom et en commencer un nouveau ?</translation>
    </message>
    <message>
        <source>The file %1 cannot be moved aside</source>
        <translation>Impossible de mettre de côté le fichier %1</translation>
    </message>
</context>
<context>
    <name>UpdateFirmwareInfoItem</name>
    <message>
        <source>Product name:</source>
        <translation>Nom du produit :</translation>
    </message>
    <message>
        <source>Current version:</source>
        <translation>Version actuelle :</translation>
    </message>
    <message>
        <source>Update progress:</source>
        <translation>Progression :</translation>
    </message>
    <message>
        <source>New version:</source>
        <translation>Nouvelle version :</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Terminé</translation>
    </message>
</context>
<context>
    <name>hidDeviceJoinFrame</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
</context>
<context>
    <name>keyColorRgbFrameItem</name>
    <message>
        <source>keyColorRgbFrameItem</source>
        <translation>keyColorRgbFrameItem</translation>
    </message>
</context>
<context>
    <name>keySelectFrame</name>
    <message>
        <source>keySelectFrame</source>
        <translation>keySelectFrame</translation>
    </message>
</context>
<context>
    <name>keyboardImageFrameItem</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
</context>
<context>
    <name>lightDealMain</name>
    <message>
        <source>Musical Rhythm cannot hear the sound output: no sound server answers</source>
        <translation>Rythme musical ne peut pas entendre la sortie audio : aucun serveur de son ne répond</translation>
    </message>
</context>
<context>
    <name>macroMenuToolWidget</name>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Modify Name</source>
        <translation>Renommer</translation>
    </message>
</context>
</TS>
