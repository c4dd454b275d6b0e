<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>CardFolder</name>
    <message>
        <source>%1 k of %2 k free</source>
        <translation>%1 k libres sur %2 k</translation>
    </message>
</context>
<context>
    <name>CliArguments</name>
    <message>
        <source>no command given</source>
        <translation>aucune commande indiquée</translation>
    </message>
    <message>
        <source>--wait takes a number of seconds</source>
        <translation>--wait attend un nombre de secondes</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>commande inconnue &apos;%1&apos;</translation>
    </message>
    <message>
        <source>wrong number of arguments for %1</source>
        <translation>nombre d&apos;arguments incorrect pour %1</translation>
    </message>
    <message>
        <source>%1 does not take %2</source>
        <translation>%1 n&apos;accepte pas %2</translation>
    </message>
    <message>
        <source>Usage: quillmere-cli [--wait SECONDS] [--quiet] [--demo] [--log-link FILE [--log-file-data]]
                     COMMAND [OPTIONS] ARGUMENTS

  ls [-l] [--json] [CARDPATH]     list a card folder
  get [-r] [--force] CARDPATH... PCDIR
                                  download files (folders with -r)
  put [-r] [--force] PCPATH... CARDDIR
                                  upload files (folders with -r)
  mkdir CARDPATH                  make a card folder
  rm [-r] CARDPATH...             delete files (folders with -r)
  backup [--force] PCDIR          the whole card into PCDIR, tree kept
  info [--json]                   BIOS version, unit id, card id
  df                              the card&apos;s space
  report                          a problem report to send with a question

Card paths are written as the window shows them (gp:\GPMM\SONG.MP3); \ and / both
separate, and gp: may be left out. Nothing on the PC is replaced without --force.
--wait SECONDS waits that long for the handheld (%1 by default); --quiet draws no
progress; --demo works on the simulated handheld of quillmere-demo. --log-link FILE
records every packet and link event in FILE, data packets cut to %2 bytes unless
--log-file-data is given. --version prints the version, --help this text.
--lang CODE speaks %3 or en, whatever the desktop&apos;s language.
Exit status: %4 all done, %5 some entries failed, %6 bad usage, %7 no handheld.
</source>
        <translation>Utilisation&#xa0;: quillmere-cli [--wait SECONDS] [--quiet] [--demo] [--log-link FILE [--log-file-data]]
                            COMMAND [OPTIONS] ARGUMENTS

  ls [-l] [--json] [CARDPATH]     lister un dossier de la carte
  get [-r] [--force] CARDPATH... PCDIR
                                  télécharger des fichiers (des dossiers avec -r)
  put [-r] [--force] PCPATH... CARDDIR
                                  envoyer des fichiers (des dossiers avec -r)
  mkdir CARDPATH                  créer un dossier sur la carte
  rm [-r] CARDPATH...             supprimer des fichiers (des dossiers avec -r)
  backup [--force] PCDIR          toute la carte dans PCDIR, arborescence conservée
  info [--json]                   version du BIOS, identifiant de la console et de la carte
  df                              l&apos;espace de la carte
  report                          un rapport de problème à joindre à une question

Les chemins de la carte s&apos;écrivent comme la fenêtre les affiche (gp:\GPMM\SONG.MP3)&#xa0;; \ et /
servent tous deux de séparateur, et gp: peut être omis. Rien n&apos;est remplacé sur le PC
sans --force. --wait SECONDS attend la console ce nombre de secondes (%1 par défaut)&#xa0;;
--quiet n&apos;affiche pas la progression&#xa0;; --demo travaille sur la console simulée de
quillmere-demo. --log-link FILE enregistre chaque paquet et chaque événement de liaison
dans FILE, les paquets de données coupés à %2 octets sauf si --log-file-data est donné.
--version affiche la version, --help ce texte.
--lang CODE utilise la langue %3 ou en, quelle que soit celle du bureau.
Code de sortie&#xa0;: %4 tout est fait, %5 certains éléments ont échoué, %6 mauvaise
utilisation, %7 aucune console.
</translation>
    </message>
</context>
<context>
    <name>CliRun</name>
    <message>
        <source>%1 is a folder: use -r to copy folders</source>
        <translation>%1 est un dossier&#xa0;: utilisez -r pour copier des dossiers</translation>
    </message>
    <message>
        <source>&apos;%1&apos; could not be made as a folder on the PC</source>
        <translation>&apos;%1&apos; n&apos;a pas pu être créé comme dossier sur le PC</translation>
    </message>
    <message>
        <source>%1 was left out: its name cannot be used as a file name</source>
        <translation>%1 a été exclu&#xa0;: son nom ne peut pas servir de nom de fichier</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is already in &apos;%2&apos;: skipped (--force replaces it)</source>
        <translation>&apos;%1&apos; est déjà dans &apos;%2&apos;&#xa0;: ignoré (--force le remplace)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; was not copied: Windows cannot hold that name</source>
        <translation>&apos;%1&apos; n&apos;a pas été copié&#xa0;: Windows n&apos;accepte pas ce nom</translation>
    </message>
    <message>
        <source>%1 is not a folder on the card</source>
        <translation>%1 n&apos;est pas un dossier de la carte</translation>
    </message>
    <message>
        <source>%1 is the name of a folder on the card</source>
        <translation>%1 est le nom d&apos;un dossier de la carte</translation>
    </message>
    <message>
        <source>%1 is already on the card: skipped (--force replaces it)</source>
        <translation>%1 est déjà sur la carte&#xa0;: ignoré (--force le remplace)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; was left out: %2</source>
        <translation>&apos;%1&apos; a été exclu&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 is the name of a file on the card</source>
        <translation>%1 est le nom d&apos;un fichier de la carte</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not on the PC</source>
        <translation>&apos;%1&apos; n&apos;est pas sur le PC</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is a folder: use -r to copy folders</source>
        <translation>&apos;%1&apos; est un dossier&#xa0;: utilisez -r pour copier des dossiers</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has no name to give a card folder</source>
        <translation>&apos;%1&apos; n&apos;a pas de nom utilisable pour un dossier de la carte</translation>
    </message>
    <message>
        <source>&apos;%1&apos; could not be read completely on the PC</source>
        <translation>&apos;%1&apos; n&apos;a pas pu être lu entièrement sur le PC</translation>
    </message>
    <message>
        <source>%1 is already on the card</source>
        <translation>%1 est déjà sur la carte</translation>
    </message>
    <message>
        <source>%1 was not made: the handheld could not make it</source>
        <translation>%1 n&apos;a pas été créé&#xa0;: la console n&apos;a pas pu le créer</translation>
    </message>
    <message>
        <source>%1 is a folder: use -r to delete folders</source>
        <translation>%1 est un dossier&#xa0;: utilisez -r pour supprimer des dossiers</translation>
    </message>
    <message>
        <source>%1 was not deleted: its contents could not all be listed</source>
        <translation>%1 n&apos;a pas été supprimé&#xa0;: son contenu n&apos;a pas pu être listé en entier</translation>
    </message>
    <message>
        <source>%1 is still on the card: the handheld did not delete it</source>
        <translation>%1 est toujours sur la carte&#xa0;: la console ne l&apos;a pas supprimé</translation>
    </message>
    <message>
        <source>the handheld&apos;s information: got no answer from the handheld</source>
        <translation>informations de la console&#xa0;: aucune réponse de la console</translation>
    </message>
    <message>
        <source>the handheld&apos;s information: the handheld was disconnected</source>
        <translation>informations de la console&#xa0;: la console a été déconnectée</translation>
    </message>
    <message>
        <source>the card&apos;s space: the handheld did not tell it</source>
        <translation>espace de la carte&#xa0;: la console ne l&apos;a pas indiqué</translation>
    </message>
    <message>
        <source>done</source>
        <translation>terminé</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>reste %1</translation>
    </message>
    <message>
        <source>--:-- left</source>
        <translation>reste --:--</translation>
    </message>
    <message>
        <source>%1  %2 of %3 bytes  %4 kB/s  %5</source>
        <translation>%1  %2 sur %3 octets  %4 Ko/s  %5</translation>
    </message>
    <message>
        <source>&apos;%1&apos; climbs above the card&apos;s root</source>
        <translation>&apos;%1&apos; remonte au-dessus de la racine de la carte</translation>
    </message>
    <message>
        <source>%1 cannot take the card&apos;s root</source>
        <translation>%1 ne peut pas s&apos;appliquer à la racine de la carte</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a folder on the PC</source>
        <translation>&apos;%1&apos; n&apos;est pas un dossier du PC</translation>
    </message>
    <message>
        <source>no GP32 handheld found (waited %1 s)</source>
        <translation>aucune console GP32 trouvée (après %1 s d&apos;attente)</translation>
    </message>
    <message>
        <source>%1 could not be listed: the handheld did not finish its listing</source>
        <translation>%1 n&apos;a pas pu être listé&#xa0;: la console n&apos;a pas terminé sa liste</translation>
    </message>
    <message>
        <source>%1 is not on the card</source>
        <translation>%1 n&apos;est pas sur la carte</translation>
    </message>
    <message>
        <source>&apos;%1&apos; was left out: &apos;%2&apos; of this command goes to %3 already</source>
        <translation>&apos;%1&apos; a été exclu&#xa0;: &apos;%2&apos;, de cette même commande, est déjà copié vers %3</translation>
    </message>
</context>
<context>
    <name>DemoCard</name>
    <message>
        <source>Quillmere demo</source>
        <translation>Démo de Quillmere</translation>
    </message>
    <message>
        <source>The demo card could not be made in %1.</source>
        <translation>La carte de démonstration n&apos;a pas pu être créée dans %1.</translation>
    </message>
    <message>
        <source>the demo card could not be made in %1.</source>
        <translation>la carte de démonstration n&apos;a pas pu être créée dans %1.</translation>
    </message>
</context>
<context>
    <name>FolderListModel</name>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
</context>
<context>
    <name>HandheldAccess</name>
    <message>
        <source>Allow access to this handheld…</source>
        <translation>Autoriser l&apos;accès à cette console…</translation>
    </message>
    <message>
        <source>Allow access to this handheld</source>
        <translation>Autoriser l&apos;accès à cette console</translation>
    </message>
    <message>
        <source>&lt;p&gt;Windows lets Quillmere open the handheld %1 once the WinUSB driver is installed for it. Zadig installs it:&lt;/p&gt;&lt;p&gt;%2&lt;/p&gt;</source>
        <translation>&lt;p&gt;Windows permet à Quillmere d&apos;ouvrir la console %1 une fois le pilote WinUSB installé pour elle. Zadig l&apos;installe&#xa0;:&lt;/p&gt;&lt;p&gt;%2&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Access to the handheld %1 allowed: it comes up in a moment (unplug and replug it if it does not).</source>
        <translation>Accès à la console %1 autorisé&#xa0;: elle apparaîtra dans un instant (sinon, débranchez-la et rebranchez-la).</translation>
    </message>
    <message>
        <source>pkexec is not installed, so Quillmere cannot ask for the administrator&apos;s password.</source>
        <translation>pkexec n&apos;est pas installé&#xa0;: Quillmere ne peut donc pas demander le mot de passe de l&apos;administrateur.</translation>
    </message>
    <message>
        <source>The administrator&apos;s permission was refused.</source>
        <translation>L&apos;autorisation de l&apos;administrateur a été refusée.</translation>
    </message>
    <message>
        <source>Writing the rule or reloading udev failed.</source>
        <translation>L&apos;écriture de la règle ou le rechargement d&apos;udev a échoué.</translation>
    </message>
    <message>
        <source>&lt;p&gt;%1 To give your user the handheld %2, run these commands in a terminal:&lt;/p&gt;&lt;pre&gt;%3&lt;/pre&gt;</source>
        <translation>&lt;p&gt;%1 Pour donner à votre utilisateur l&apos;accès à la console %2, exécutez ces commandes dans un terminal&#xa0;:&lt;/p&gt;&lt;pre&gt;%3&lt;/pre&gt;</translation>
    </message>
</context>
<context>
    <name>HandheldInfoDialog</name>
    <message>
        <source>Retrieving...</source>
        <translation>Récupération...</translation>
    </message>
    <message>
        <source>No answer from the handheld</source>
        <translation>Aucune réponse de la console</translation>
    </message>
    <message>
        <source>The handheld was disconnected</source>
        <translation>La console a été déconnectée</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Infos</translation>
    </message>
    <message>
        <source>BIOS Version:</source>
        <translation>Version du BIOS&#xa0;:</translation>
    </message>
    <message>
        <source>PDUID:</source>
        <translation>PDUID&#xa0;:</translation>
    </message>
    <message>
        <source>SMCID:</source>
        <translation>SMCID&#xa0;:</translation>
    </message>
</context>
<context>
    <name>HandheldRule</name>
    <message>
        <source>1. Download Zadig from https://zadig.akeo.ie and start it; allow it to make changes.</source>
        <translation>1. Téléchargez Zadig depuis https://zadig.akeo.ie et lancez-le&#xa0;; autorisez-le à apporter des modifications.</translation>
    </message>
    <message>
        <source>2. With the handheld plugged in and switched on, choose Options &gt; List All Devices.</source>
        <translation>2. La console étant branchée et allumée, choisissez Options &gt; List All Devices.</translation>
    </message>
    <message>
        <source>3. In the list, choose the device whose USB ID reads %1 %2.</source>
        <translation>3. Dans la liste, choisissez le périphérique dont le champ USB ID indique %1 %2.</translation>
    </message>
    <message>
        <source>4. Choose WinUSB as the driver to the right of the arrow.</source>
        <translation>4. À droite de la flèche, choisissez WinUSB comme pilote.</translation>
    </message>
    <message>
        <source>5. Click Install Driver (Replace Driver if another one is bound) and wait until it is done.</source>
        <translation>5. Cliquez sur Install Driver (Replace Driver si un autre pilote est déjà associé) et attendez la fin de l&apos;opération.</translation>
    </message>
    <message>
        <source>6. Unplug the handheld and plug it in again: Quillmere shows &quot;Connected&quot;.</source>
        <translation>6. Débranchez la console et rebranchez-la&#xa0;: Quillmere affiche «&#xa0;Connecté&#xa0;».</translation>
    </message>
</context>
<context>
    <name>HelpMenu</name>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Record Link Log…</source>
        <translation>Enregistrer le journal de liaison…</translation>
    </message>
    <message>
        <source>Copy Problem Report</source>
        <translation>Copier le rapport de problème</translation>
    </message>
    <message>
        <source>About Quillmere</source>
        <translation>À propos de Quillmere</translation>
    </message>
    <message>
        <source>Record Link Log</source>
        <translation>Enregistrer le journal de liaison</translation>
    </message>
    <message>
        <source>The problem report is on the clipboard, ready to paste into a message. It names no PC folder but those the panes show and holds no file contents.

Save it to a file as well?</source>
        <translation>Le rapport de problème est dans le presse-papiers, prêt à être collé dans un message. Il ne nomme aucun dossier du PC en dehors de ceux qu&apos;affichent les volets et ne contient le contenu d&apos;aucun fichier.

L&apos;enregistrer aussi dans un fichier&#xa0;?</translation>
    </message>
    <message>
        <source>Save Problem Report</source>
        <translation>Enregistrer le rapport de problème</translation>
    </message>
    <message>
        <source>The report could not be saved to %1: %2</source>
        <translation>Le rapport n&apos;a pas pu être enregistré dans %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Quillmere: a file manager for the GP32 handheld.

%1

%2
%3</source>
        <translation>Quillmere&#xa0;: un gestionnaire de fichiers pour la console GP32.

%1

%2
%3</translation>
    </message>
</context>
<context>
    <name>LinkFailureText</name>
    <message>
        <source>no permission to open the handheld %1:%2 (USB bus %3, device %4): give your user access to it (in Quillmere, File, Allow access to this handheld; or see the README)</source>
        <translation>pas d&apos;autorisation pour ouvrir la console %1:%2 (bus USB %3, périphérique %4)&#xa0;: donnez-y accès à votre utilisateur (dans Quillmere, Fichier, Autoriser l&apos;accès à cette console&#xa0;; ou voir le README)</translation>
    </message>
    <message>
        <source>the handheld %1:%2 (USB bus %3, device %4) has no WinUSB driver: install it with Zadig (in Quillmere, File, Allow access to this handheld; or see the README)</source>
        <translation>la console %1:%2 (bus USB %3, périphérique %4) n&apos;a pas de pilote WinUSB&#xa0;: installez-le avec Zadig (dans Quillmere, Fichier, Autoriser l&apos;accès à cette console&#xa0;; ou voir le README)</translation>
    </message>
    <message>
        <source>SendData: GP32 is not connected</source>
        <translation>SendData&#xa0;: la GP32 n&apos;est pas connectée</translation>
    </message>
    <message>
        <source>couldn&apos;t open pipe for read</source>
        <translation>impossible d&apos;ouvrir le canal en lecture</translation>
    </message>
    <message>
        <source>couldn&apos;t open pipe for write</source>
        <translation>impossible d&apos;ouvrir le canal en écriture</translation>
    </message>
    <message>
        <source>ASync Read Error</source>
        <translation>Erreur de lecture asynchrone</translation>
    </message>
    <message>
        <source>SendData: WriteASync failure</source>
        <translation>SendData&#xa0;: échec de WriteASync</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>A transfer is already taking place. Please wait until the transfer is completed. </source>
        <translation>Un transfert est déjà en cours. Veuillez attendre la fin du transfert. </translation>
    </message>
    <message>
        <source>The handheld stopped answering: the card folder is not listed in full</source>
        <translation>La console ne répond plus&#xa0;: le dossier de la carte n&apos;est pas listé en entier</translation>
    </message>
    <message>
        <source>The handheld stopped answering: the card&apos;s free space is not known</source>
        <translation>La console ne répond plus&#xa0;: l&apos;espace libre de la carte est inconnu</translation>
    </message>
    <message>
        <source>There is currently no available connection to use. Ensure the lead is firmly plugged in and that the drivers are installed.</source>
        <translation>Aucune connexion n&apos;est disponible pour le moment. Vérifiez que le câble est bien branché et que les pilotes sont installés.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Déplacer</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Nouveau dossier</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Infos</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informations</translation>
    </message>
    <message>
        <source>Transfer status</source>
        <translation>État du transfert</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Connecté</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Déconnecté</translation>
    </message>
    <message>
        <source>Directory Name</source>
        <translation>Nom du dossier</translation>
    </message>
    <message>
        <source>Enter directory/folder name to create:</source>
        <translation>Nom du dossier à créer&#xa0;:</translation>
    </message>
    <message>
        <source>The folder &apos;%1&apos; could not be made: %2</source>
        <translation>Le dossier &apos;%1&apos; n&apos;a pas pu être créé&#xa0;: %2</translation>
    </message>
    <message>
        <source>something of that name is there</source>
        <translation>un élément du même nom existe déjà</translation>
    </message>
    <message>
        <source>Could not delete %1</source>
        <translation>Impossible de supprimer %1</translation>
    </message>
    <message>
        <source>Transferring &apos;%1&apos; to &apos;%2&apos; (%3 bytes left, of %4 bytes total) (%5 left in queue)</source>
        <translation>Transfert de &apos;%1&apos; vers &apos;%2&apos; (%3 octets restants sur %4 au total) (%5 en attente)</translation>
    </message>
    <message numerus="yes">
        <source>%n failed - %1</source>
        <translation>
            <numerusform>%n échec - %1</numerusform>
            <numerusform>%n échecs - %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Copying %n dropped entries into &apos;%1&apos;</source>
        <translation>
            <numerusform>Copie de %n élément déposé dans &apos;%1&apos;</numerusform>
            <numerusform>Copie de %n éléments déposés dans &apos;%1&apos;</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Copied %1 of %n dropped entries into &apos;%2&apos;.</source>
        <translation>
            <numerusform>%1 sur %n élément déposé a été copié dans &apos;%2&apos;.</numerusform>
            <numerusform>%1 des %n éléments déposés ont été copiés dans &apos;%2&apos;.</numerusform>
        </translation>
    </message>
    <message>
        <source> Not copied: </source>
        <translation> Non copiés&#xa0;: </translation>
    </message>
    <message>
        <source>PC Places</source>
        <translation>Emplacements du PC</translation>
    </message>
    <message>
        <source>Show Transfers</source>
        <translation>Afficher les transferts</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>No program could be started to open &apos;%1&apos;</source>
        <translation>Aucun programme n&apos;a pu être lancé pour ouvrir &apos;%1&apos;</translation>
    </message>
    <message>
        <source>; </source>
        <extracomment>Between two entries not copied.</extracomment>
        <translation>&#xa0;; </translation>
    </message>
</context>
<context>
    <name>Pane</name>
    <message>
        <source>Card files</source>
        <translation>Fichiers de la carte</translation>
    </message>
    <message>
        <source>Card folder</source>
        <translation>Dossier de la carte</translation>
    </message>
    <message>
        <source>Card space</source>
        <translation>Espace de la carte</translation>
    </message>
    <message>
        <source>Handheld</source>
        <translation>Console</translation>
    </message>
    <message>
        <source>Card root folder</source>
        <translation>Dossier racine de la carte</translation>
    </message>
    <message>
        <source>Up one card folder</source>
        <translation>Remonter d&apos;un dossier sur la carte</translation>
    </message>
    <message>
        <source>PC files</source>
        <translation>Fichiers du PC</translation>
    </message>
    <message>
        <source>PC folder</source>
        <translation>Dossier du PC</translation>
    </message>
    <message>
        <source>PC space</source>
        <translation>Espace du PC</translation>
    </message>
    <message>
        <source>PC places</source>
        <translation>Emplacements du PC</translation>
    </message>
    <message>
        <source>PC root folder</source>
        <translation>Dossier racine du PC</translation>
    </message>
    <message>
        <source>Up one PC folder</source>
        <translation>Remonter d&apos;un dossier sur le PC</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Retour arrière</translation>
    </message>
</context>
<context>
    <name>PaneFolder</name>
    <message>
        <source>&lt; DIR &gt;</source>
        <translation>&lt; REP &gt;</translation>
    </message>
</context>
<context>
    <name>PcCopy</name>
    <message>
        <source>already there</source>
        <translation>déjà présent</translation>
    </message>
    <message>
        <source>a folder cannot be copied into itself</source>
        <translation>un dossier ne peut pas être copié dans lui-même</translation>
    </message>
    <message>
        <source>a link to a folder, left out</source>
        <translation>un lien vers un dossier, exclu</translation>
    </message>
    <message>
        <source>could not be read or written</source>
        <translation>n&apos;a pas pu être lu ou écrit</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A path not copied, then why (&quot;could not be read or written&quot;).</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>PcFolder</name>
    <message>
        <source>%1 k of %2</source>
        <translation>%1 k sur %2</translation>
    </message>
</context>
<context>
    <name>PcPlaces</name>
    <message>
        <source>Removable Disk %1</source>
        <translation>Disque amovible %1</translation>
    </message>
    <message>
        <source>CD Drive %1</source>
        <translation>Lecteur CD %1</translation>
    </message>
    <message>
        <source>Network Drive %1</source>
        <translation>Lecteur réseau %1</translation>
    </message>
    <message>
        <source>Local Disk %1</source>
        <translation>Disque local %1</translation>
    </message>
</context>
<context>
    <name>ProgramInfo</name>
    <message>
        <source>The link log could not be written to %1: %2</source>
        <translation>Le journal de liaison n&apos;a pas pu être écrit dans %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>simulated handheld (no USB)</source>
        <translation>console simulée (sans USB)</translation>
    </message>
    <message>
        <source>Qt %1 (built with %2)</source>
        <translation>Qt %1 (compilé avec %2)</translation>
    </message>
    <message>
        <source>USB: %1</source>
        <translation>USB&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>Questions</name>
    <message>
        <source>%1 bytes</source>
        <translation>%1 octets</translation>
    </message>
    <message>
        <source>&apos;%1&apos; already exists in &apos;%2&apos;.

Replace the existing file (%3)
with the one being copied (%4)?</source>
        <translation>&apos;%1&apos; existe déjà dans &apos;%2&apos;.

Remplacer le fichier existant (%3)
par celui en cours de copie (%4)&#xa0;?</translation>
    </message>
    <message>
        <source>Two of the entries being copied would both be &apos;%1&apos; in &apos;%2&apos;%3.

Replace &apos;%4&apos; (%5)
with &apos;%6&apos; (%7)?</source>
        <translation>Deux des éléments copiés deviendraient tous deux &apos;%1&apos; dans &apos;%2&apos;%3.

Remplacer &apos;%4&apos; (%5)
par &apos;%6&apos; (%7)&#xa0;?</translation>
    </message>
    <message>
        <source> (the card does not tell upper from lower case)</source>
        <translation> (la carte ne distingue pas les majuscules des minuscules)</translation>
    </message>
    <message>
        <source>Replace File</source>
        <translation>Remplacer le fichier</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Remplacer</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <source>Replace All</source>
        <translation>Tout remplacer</translation>
    </message>
    <message>
        <source>Skip All</source>
        <translation>Tout ignorer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message numerus="yes">
        <source>These %n entries cannot be copied; the details list them.

Copy the rest without them?</source>
        <translation>
            <numerusform>%n élément ne peut pas être copié&#xa0;; les détails l&apos;indiquent.

Copier le reste sans lui&#xa0;?</numerusform>
            <numerusform>Ces %n éléments ne peuvent pas être copiés&#xa0;; les détails les énumèrent.

Copier le reste sans eux&#xa0;?</numerusform>
        </translation>
    </message>
    <message>
        <source>This entry cannot be copied:

%1

Copy the rest without it?</source>
        <translation>Cet élément ne peut pas être copié&#xa0;:

%1

Copier le reste sans lui&#xa0;?</translation>
    </message>
    <message numerus="yes">
        <source>These entries cannot be copied:

%1

Copy the rest without them?</source>
        <translation>
            <numerusform>Cet élément ne peut pas être copié&#xa0;:

%1

Copier le reste sans lui&#xa0;?</numerusform>
            <numerusform>Ces éléments ne peuvent pas être copiés&#xa0;:

%1

Copier le reste sans eux&#xa0;?</numerusform>
        </translation>
    </message>
    <message>
        <source>Entries Left Out</source>
        <translation>Éléments exclus</translation>
    </message>
    <message>
        <source>Copy the Rest</source>
        <translation>Copier le reste</translation>
    </message>
    <message>
        <source>The copy needs %1, but the card had only %2 free when it was last listed.

Copy anyway? The files that do not fit will fail.</source>
        <translation>La copie nécessite %1, mais la carte n&apos;avait que %2 de libre lors de son dernier listage.

Copier quand même&#xa0;? Les fichiers qui ne tiennent pas échoueront.</translation>
    </message>
    <message>
        <source>Card Space</source>
        <translation>Espace de la carte</translation>
    </message>
    <message>
        <source>Copy Anyway</source>
        <translation>Copier quand même</translation>
    </message>
    <message numerus="yes">
        <source>Delete the %n selected entries, folders with everything inside them?

This cannot be undone.</source>
        <translation>
            <numerusform>Supprimer %n élément sélectionné, dossiers compris avec tout leur contenu&#xa0;?

Cette action est irréversible.</numerusform>
            <numerusform>Supprimer les %n éléments sélectionnés, dossiers compris avec tout leur contenu&#xa0;?

Cette action est irréversible.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete the %n selected entries?

This cannot be undone.</source>
        <translation>
            <numerusform>Supprimer %n élément sélectionné&#xa0;?

Cette action est irréversible.</numerusform>
            <numerusform>Supprimer les %n éléments sélectionnés&#xa0;?

Cette action est irréversible.</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete &apos;%1&apos; and everything inside it?

This cannot be undone.</source>
        <translation>Supprimer &apos;%1&apos; et tout son contenu&#xa0;?

Cette action est irréversible.</translation>
    </message>
    <message>
        <source>Delete &apos;%1&apos;?

This cannot be undone.</source>
        <translation>Supprimer &apos;%1&apos;&#xa0;?

Cette action est irréversible.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has been changed since it was copied from the card.

Upload it to &apos;%2&apos;, in place of the file on the card?</source>
        <translation>&apos;%1&apos; a été modifié depuis sa copie à partir de la carte.

L&apos;envoyer vers &apos;%2&apos;, à la place du fichier de la carte&#xa0;?</translation>
    </message>
    <message>
        <source>File Changed</source>
        <translation>Fichier modifié</translation>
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
        <source>%1: %2</source>
        <extracomment>An entry left out, then why (&quot;its name holds a character the card cannot hold&quot;).</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>RunProgressText</name>
    <message>
        <source>Reading %1…</source>
        <translation>Lecture de %1…</translation>
    </message>
    <message numerus="yes">
        <source>File %1 of %n</source>
        <translation>
            <numerusform>Fichier %1 sur %n</numerusform>
            <numerusform>Fichier %1 sur %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 file</source>
        <translation>
            <numerusform>%1 fichier</numerusform>
            <numerusform>%1 fichiers</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 files</source>
        <translation>
            <numerusform>%1 fichier</numerusform>
            <numerusform>%1 fichiers</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2 bytes found so far</source>
        <translation>%1, %2 octets trouvés jusqu&apos;ici</translation>
    </message>
    <message>
        <source>%1 of %2 bytes</source>
        <translation>%1 sur %2 octets</translation>
    </message>
    <message>
        <source>Time left: %1</source>
        <translation>Temps restant&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>RunReport</name>
    <message>
        <source>Done.</source>
        <translation>Terminé.</translation>
    </message>
    <message>
        <source>Done. %1 of %2 failed: %3</source>
        <translation>Terminé. %1 sur %2 en échec&#xa0;: %3</translation>
    </message>
    <message>
        <source>; </source>
        <extracomment>Between two failed entries of the run&apos;s closing line.</extracomment>
        <translation>&#xa0;; </translation>
    </message>
</context>
<context>
    <name>TransferFailure</name>
    <message>
        <source>%1 %2</source>
        <extracomment>A failed entry: its path, quoted, then why it failed (&quot;could not be written on the PC&quot;).</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>could not be created on the PC</source>
        <translation>n&apos;a pas pu être créé sur le PC</translation>
    </message>
    <message>
        <source>could not be opened on the PC</source>
        <translation>n&apos;a pas pu être ouvert sur le PC</translation>
    </message>
    <message>
        <source>could not be written on the PC</source>
        <translation>n&apos;a pas pu être écrit sur le PC</translation>
    </message>
    <message>
        <source>could not be read on the PC</source>
        <translation>n&apos;a pas pu être lu sur le PC</translation>
    </message>
    <message>
        <source>changed on the PC while it was being sent</source>
        <translation>a été modifié sur le PC pendant son envoi</translation>
    </message>
    <message>
        <source>could not be started: its name, path or size is not usable</source>
        <translation>n&apos;a pas pu démarrer&#xa0;: son nom, son chemin ou sa taille n&apos;est pas utilisable</translation>
    </message>
    <message>
        <source>was refused by the handheld</source>
        <translation>a été refusé par la console</translation>
    </message>
    <message>
        <source>failed on the handheld</source>
        <translation>a échoué sur la console</translation>
    </message>
    <message>
        <source>got an unexpected answer from the handheld</source>
        <translation>a reçu une réponse inattendue de la console</translation>
    </message>
    <message>
        <source>got no answer from the handheld</source>
        <translation>n&apos;a reçu aucune réponse de la console</translation>
    </message>
    <message>
        <source>did not finish: the handheld was disconnected</source>
        <translation>ne s&apos;est pas terminé&#xa0;: la console a été déconnectée</translation>
    </message>
    <message>
        <source>was not copied: a folder of that name is in the way</source>
        <translation>n&apos;a pas été copié&#xa0;: un dossier du même nom existe déjà</translation>
    </message>
    <message>
        <source>was not copied: a file of that name is in the way</source>
        <translation>n&apos;a pas été copié&#xa0;: un fichier du même nom existe déjà</translation>
    </message>
    <message>
        <source>could not be made as a folder on the PC</source>
        <translation>n&apos;a pas pu être créé comme dossier sur le PC</translation>
    </message>
    <message>
        <source>was not deleted: its contents could not all be listed</source>
        <translation>n&apos;a pas été supprimé&#xa0;: son contenu n&apos;a pas pu être listé en entier</translation>
    </message>
    <message>
        <source>was not copied: Windows cannot hold that name (a device name such as CON, NUL, COM1 or LPT1, or a dot or space at its end)</source>
        <translation>n&apos;a pas été copié&#xa0;: Windows n&apos;accepte pas ce nom (un nom de périphérique comme CON, NUL, COM1 ou LPT1, ou un point ou un espace final)</translation>
    </message>
    <message>
        <source>; %1 may be incomplete on the card: delete it or copy it again</source>
        <translation>&#xa0;; %1 est peut-être incomplet sur la carte&#xa0;: supprimez-le ou copiez-le à nouveau</translation>
    </message>
    <message>
        <source>&apos;%1&apos; %2</source>
        <extracomment>A failed entry: its name, then why it failed (&quot;could not be written on the PC&quot;).</extracomment>
        <translation>&apos;%1&apos; %2</translation>
    </message>
    <message>
        <source>its name is longer than the card&apos;s %1 characters</source>
        <translation>son nom dépasse les %1 caractères de la carte</translation>
    </message>
    <message>
        <source>its name holds a character the card cannot hold</source>
        <translation>son nom contient un caractère que la carte n&apos;accepte pas</translation>
    </message>
    <message>
        <source>it is a link, which is never followed or copied</source>
        <translation>c&apos;est un lien, et les liens ne sont jamais suivis ni copiés</translation>
    </message>
    <message>
        <source>its name cannot be a name on the PC</source>
        <translation>son nom n&apos;est pas un nom valide sur le PC</translation>
    </message>
    <message>
        <source>its name is &quot;.&quot;, &quot;..&quot; or a path, not one name</source>
        <translation>son nom est «&#xa0;.&#xa0;», «&#xa0;..&#xa0;» ou un chemin, pas un nom seul</translation>
    </message>
</context>
<context>
    <name>TransferProgressDialog</name>
    <message>
        <source>Failed transfers</source>
        <translation>Transferts en échec</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>Dest</source>
        <translation>Destination</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Nom du fichier</translation>
    </message>
    <message>
        <source>Reason for failure</source>
        <translation>Cause de l&apos;échec</translation>
    </message>
    <message>
        <source>File Operation</source>
        <translation>Opération sur les fichiers</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>De&#xa0;:</translation>
    </message>
    <message>
        <source>Progress of the file</source>
        <translation>Progression du fichier</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Arrière-plan</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Vers&#xa0;:</translation>
    </message>
    <message>
        <source>Remaining in queue: </source>
        <translation>En attente&#xa0;: </translation>
    </message>
    <message>
        <source>Failed Transfers</source>
        <translation>Transferts en échec</translation>
    </message>
    <message>
        <source>Speed: </source>
        <translation>Vitesse&#xa0;: </translation>
    </message>
    <message>
        <source>Block size:</source>
        <translation>Taille de bloc&#xa0;:</translation>
    </message>
    <message>
        <source>Speed: %1Kb/sec</source>
        <translation>Vitesse&#xa0;: %1 Ko/s</translation>
    </message>
    <message>
        <source>Block Size: %1Kb</source>
        <translation>Taille de bloc&#xa0;: %1 Ko</translation>
    </message>
    <message>
        <source>From: %1%2</source>
        <translation>De&#xa0;: %1%2</translation>
    </message>
    <message>
        <source>To: %1%2</source>
        <translation>Vers&#xa0;: %1%2</translation>
    </message>
    <message>
        <source>Remaining in queue: %1</source>
        <translation>En attente&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>UiLanguage</name>
    <message>
        <source>, </source>
        <extracomment>Between two language codes in the help&apos;s list of them (ko, es, fr).</extracomment>
        <translation>, </translation>
    </message>
</context>
<context>
    <name>WindowOptions</name>
    <message>
        <source>Quillmere on a simulated GP32 handheld whose card is a folder of this PC.</source>
        <translation>Quillmere sur une console GP32 simulée dont la carte est un dossier de ce PC.</translation>
    </message>
    <message>
        <source>File manager for the GP32 handheld, over its USB lead.</source>
        <translation>Gestionnaire de fichiers pour la console GP32, par son câble USB.</translation>
    </message>
    <message>
        <source>Record every packet and link event in FILE (appended to).</source>
        <translation>Enregistre chaque paquet et chaque événement de liaison dans FILE (ajoutés à la fin).</translation>
    </message>
    <message>
        <source>Log data packets whole; without it they show only their first %1 bytes.</source>
        <translation>Journalise les paquets de données en entier&#xa0;; sans cette option, seuls leurs %1 premiers octets apparaissent.</translation>
    </message>
    <message>
        <source>Speak the language CODE (%1 or en) whatever the desktop&apos;s.</source>
        <translation>Utilise la langue CODE (%1 ou en), quelle que soit celle du bureau.</translation>
    </message>
</context>
</TS>
