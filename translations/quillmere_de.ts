<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>CardFolder</name>
    <message>
        <source>%1 k of %2 k free</source>
        <translation>%1 k von %2 k frei</translation>
    </message>
</context>
<context>
    <name>CliArguments</name>
    <message>
        <source>no command given</source>
        <translation>kein Befehl angegeben</translation>
    </message>
    <message>
        <source>--wait takes a number of seconds</source>
        <translation>--wait erwartet eine Anzahl Sekunden</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>unbekannter Befehl &apos;%1&apos;</translation>
    </message>
    <message>
        <source>wrong number of arguments for %1</source>
        <translation>falsche Anzahl von Argumenten für %1</translation>
    </message>
    <message>
        <source>%1 does not take %2</source>
        <translation>%1 kennt %2 nicht</translation>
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
        <translation>Aufruf: quillmere-cli [--wait SECONDS] [--quiet] [--demo] [--log-link FILE [--log-file-data]]
                      COMMAND [OPTIONS] ARGUMENTS

  ls [-l] [--json] [CARDPATH]     einen Kartenordner auflisten
  get [-r] [--force] CARDPATH... PCDIR
                                  Dateien herunterladen (Ordner mit -r)
  put [-r] [--force] PCPATH... CARDDIR
                                  Dateien hochladen (Ordner mit -r)
  mkdir CARDPATH                  einen Kartenordner anlegen
  rm [-r] CARDPATH...             Dateien löschen (Ordner mit -r)
  backup [--force] PCDIR          die ganze Karte nach PCDIR, mit ihrer Ordnerstruktur
  info [--json]                   BIOS-Version, Geräte-ID, Karten-ID
  df                              der Platz auf der Karte
  report                          ein Problembericht, um ihn einer Frage beizulegen

Kartenpfade werden so geschrieben, wie das Fenster sie zeigt (gp:\GPMM\SONG.MP3);
\ und / trennen beide, gp: darf fehlen. Nichts auf dem PC wird ohne --force ersetzt.
--wait SECONDS wartet so lange auf den Handheld (standardmäßig %1); --quiet zeigt
keinen Fortschritt; --demo arbeitet auf dem simulierten Handheld von quillmere-demo.
--log-link FILE zeichnet jedes Paket und Verbindungsereignis in FILE auf, Datenpakete
auf %2 Bytes gekürzt, außer mit --log-file-data. --version zeigt die Version,
--help diesen Text. --lang CODE wählt die Sprache %3 oder en,
unabhängig von der Sprache des Desktops.
Exit-Status: %4 alles erledigt, %5 einige Elemente fehlgeschlagen, %6 falscher Aufruf, %7 kein Handheld.
</translation>
    </message>
</context>
<context>
    <name>CliRun</name>
    <message>
        <source>%1 is a folder: use -r to copy folders</source>
        <translation>%1 ist ein Ordner: Ordner werden mit -r kopiert</translation>
    </message>
    <message>
        <source>&apos;%1&apos; could not be made as a folder on the PC</source>
        <translation>&apos;%1&apos; konnte auf dem PC nicht als Ordner angelegt werden</translation>
    </message>
    <message>
        <source>%1 was left out: its name cannot be used as a file name</source>
        <translation>%1 wurde ausgelassen: Sein Name ist als Dateiname nicht zulässig</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is already in &apos;%2&apos;: skipped (--force replaces it)</source>
        <translation>&apos;%1&apos; ist bereits in &apos;%2&apos;: übersprungen (--force ersetzt es)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; was not copied: Windows cannot hold that name</source>
        <translation>&apos;%1&apos; wurde nicht kopiert: Windows lässt diesen Namen nicht zu</translation>
    </message>
    <message>
        <source>%1 is not a folder on the card</source>
        <translation>%1 ist kein Ordner auf der Karte</translation>
    </message>
    <message>
        <source>%1 is the name of a folder on the card</source>
        <translation>%1 ist der Name eines Ordners auf der Karte</translation>
    </message>
    <message>
        <source>%1 is already on the card: skipped (--force replaces it)</source>
        <translation>%1 ist bereits auf der Karte: übersprungen (--force ersetzt es)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; was left out: %2</source>
        <translation>&apos;%1&apos; wurde ausgelassen: %2</translation>
    </message>
    <message>
        <source>%1 is the name of a file on the card</source>
        <translation>%1 ist der Name einer Datei auf der Karte</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not on the PC</source>
        <translation>&apos;%1&apos; ist nicht auf dem PC</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is a folder: use -r to copy folders</source>
        <translation>&apos;%1&apos; ist ein Ordner: Ordner werden mit -r kopiert</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has no name to give a card folder</source>
        <translation>&apos;%1&apos; hat keinen Namen, den ein Kartenordner tragen könnte</translation>
    </message>
    <message>
        <source>&apos;%1&apos; could not be read completely on the PC</source>
        <translation>&apos;%1&apos; konnte auf dem PC nicht vollständig gelesen werden</translation>
    </message>
    <message>
        <source>%1 is already on the card</source>
        <translation>%1 ist bereits auf der Karte</translation>
    </message>
    <message>
        <source>%1 was not made: the handheld could not make it</source>
        <translation>%1 wurde nicht angelegt: Der Handheld konnte ihn nicht anlegen</translation>
    </message>
    <message>
        <source>%1 is a folder: use -r to delete folders</source>
        <translation>%1 ist ein Ordner: Ordner werden mit -r gelöscht</translation>
    </message>
    <message>
        <source>%1 was not deleted: its contents could not all be listed</source>
        <translation>%1 wurde nicht gelöscht: Sein Inhalt ließ sich nicht vollständig auflisten</translation>
    </message>
    <message>
        <source>%1 is still on the card: the handheld did not delete it</source>
        <translation>%1 ist noch auf der Karte: Der Handheld hat es nicht gelöscht</translation>
    </message>
    <message>
        <source>the handheld&apos;s information: got no answer from the handheld</source>
        <translation>Angaben des Handhelds: keine Antwort vom Handheld</translation>
    </message>
    <message>
        <source>the handheld&apos;s information: the handheld was disconnected</source>
        <translation>Angaben des Handhelds: Die Verbindung zum Handheld wurde getrennt</translation>
    </message>
    <message>
        <source>the card&apos;s space: the handheld did not tell it</source>
        <translation>Platz auf der Karte: Der Handheld hat ihn nicht genannt</translation>
    </message>
    <message>
        <source>done</source>
        <translation>fertig</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>noch %1</translation>
    </message>
    <message>
        <source>--:-- left</source>
        <translation>noch --:--</translation>
    </message>
    <message>
        <source>%1  %2 of %3 bytes  %4 kB/s  %5</source>
        <translation>%1  %2 von %3 Bytes  %4 kB/s  %5</translation>
    </message>
    <message>
        <source>&apos;%1&apos; climbs above the card&apos;s root</source>
        <translation>&apos;%1&apos; führt über den Stammordner der Karte hinaus</translation>
    </message>
    <message>
        <source>%1 cannot take the card&apos;s root</source>
        <translation>%1 kann nicht auf den Stammordner der Karte angewendet werden</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a folder on the PC</source>
        <translation>&apos;%1&apos; ist kein Ordner auf dem PC</translation>
    </message>
    <message>
        <source>no GP32 handheld found (waited %1 s)</source>
        <translation>kein GP32-Handheld gefunden (%1 s gewartet)</translation>
    </message>
    <message>
        <source>%1 could not be listed: the handheld did not finish its listing</source>
        <translation>%1 konnte nicht aufgelistet werden: Der Handheld hat die Liste nicht vollständig gesendet</translation>
    </message>
    <message>
        <source>%1 is not on the card</source>
        <translation>%1 ist nicht auf der Karte</translation>
    </message>
    <message>
        <source>&apos;%1&apos; was left out: &apos;%2&apos; of this command goes to %3 already</source>
        <translation>&apos;%1&apos; wurde ausgelassen: &apos;%2&apos; aus diesem Befehl wird bereits nach %3 kopiert</translation>
    </message>
</context>
<context>
    <name>DemoCard</name>
    <message>
        <source>Quillmere demo</source>
        <translation>Quillmere-Demo</translation>
    </message>
    <message>
        <source>The demo card could not be made in %1.</source>
        <translation>Die Demo-Karte konnte in %1 nicht angelegt werden.</translation>
    </message>
    <message>
        <source>the demo card could not be made in %1.</source>
        <translation>die Demo-Karte konnte in %1 nicht angelegt werden.</translation>
    </message>
</context>
<context>
    <name>FolderListModel</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
</context>
<context>
    <name>HandheldAccess</name>
    <message>
        <source>Allow access to this handheld…</source>
        <translation>Zugriff auf diesen Handheld erlauben…</translation>
    </message>
    <message>
        <source>Allow access to this handheld</source>
        <translation>Zugriff auf diesen Handheld erlauben</translation>
    </message>
    <message>
        <source>&lt;p&gt;Windows lets Quillmere open the handheld %1 once the WinUSB driver is installed for it. Zadig installs it:&lt;/p&gt;&lt;p&gt;%2&lt;/p&gt;</source>
        <translation>&lt;p&gt;Windows lässt Quillmere den Handheld %1 öffnen, sobald der WinUSB-Treiber für ihn installiert ist. Zadig installiert ihn:&lt;/p&gt;&lt;p&gt;%2&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Access to the handheld %1 allowed: it comes up in a moment (unplug and replug it if it does not).</source>
        <translation>Zugriff auf den Handheld %1 erlaubt: Er meldet sich gleich (sonst abziehen und wieder einstecken).</translation>
    </message>
    <message>
        <source>pkexec is not installed, so Quillmere cannot ask for the administrator&apos;s password.</source>
        <translation>pkexec ist nicht installiert, daher kann Quillmere nicht nach dem Administratorpasswort fragen.</translation>
    </message>
    <message>
        <source>The administrator&apos;s permission was refused.</source>
        <translation>Die Erlaubnis des Administrators wurde verweigert.</translation>
    </message>
    <message>
        <source>Writing the rule or reloading udev failed.</source>
        <translation>Das Schreiben der Regel oder das Neuladen von udev ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>&lt;p&gt;%1 To give your user the handheld %2, run these commands in a terminal:&lt;/p&gt;&lt;pre&gt;%3&lt;/pre&gt;</source>
        <translation>&lt;p&gt;%1 Um Ihrem Benutzer den Handheld %2 freizugeben, führen Sie diese Befehle in einem Terminal aus:&lt;/p&gt;&lt;pre&gt;%3&lt;/pre&gt;</translation>
    </message>
</context>
<context>
    <name>HandheldInfoDialog</name>
    <message>
        <source>Retrieving...</source>
        <translation>Wird abgefragt...</translation>
    </message>
    <message>
        <source>No answer from the handheld</source>
        <translation>Keine Antwort vom Handheld</translation>
    </message>
    <message>
        <source>The handheld was disconnected</source>
        <translation>Die Verbindung zum Handheld wurde getrennt</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>BIOS Version:</source>
        <translation>BIOS-Version:</translation>
    </message>
    <message>
        <source>PDUID:</source>
        <translation>PDUID:</translation>
    </message>
    <message>
        <source>SMCID:</source>
        <translation>SMCID:</translation>
    </message>
</context>
<context>
    <name>HandheldRule</name>
    <message>
        <source>1. Download Zadig from https://zadig.akeo.ie and start it; allow it to make changes.</source>
        <translation>1. Laden Sie Zadig von https://zadig.akeo.ie herunter und starten Sie es; erlauben Sie ihm, Änderungen vorzunehmen.</translation>
    </message>
    <message>
        <source>2. With the handheld plugged in and switched on, choose Options &gt; List All Devices.</source>
        <translation>2. Wählen Sie bei eingestecktem und eingeschaltetem Handheld Options &gt; List All Devices.</translation>
    </message>
    <message>
        <source>3. In the list, choose the device whose USB ID reads %1 %2.</source>
        <translation>3. Wählen Sie in der Liste das Gerät, dessen USB ID %1 %2 lautet.</translation>
    </message>
    <message>
        <source>4. Choose WinUSB as the driver to the right of the arrow.</source>
        <translation>4. Wählen Sie rechts vom Pfeil WinUSB als Treiber.</translation>
    </message>
    <message>
        <source>5. Click Install Driver (Replace Driver if another one is bound) and wait until it is done.</source>
        <translation>5. Klicken Sie auf Install Driver (Replace Driver, wenn bereits ein anderer gebunden ist) und warten Sie, bis es fertig ist.</translation>
    </message>
    <message>
        <source>6. Unplug the handheld and plug it in again: Quillmere shows &quot;Connected&quot;.</source>
        <translation>6. Ziehen Sie den Handheld ab und stecken Sie ihn wieder ein: Quillmere zeigt „Verbunden“.</translation>
    </message>
</context>
<context>
    <name>HelpMenu</name>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Record Link Log…</source>
        <translation>Verbindungsprotokoll aufzeichnen…</translation>
    </message>
    <message>
        <source>Copy Problem Report</source>
        <translation>Problembericht kopieren</translation>
    </message>
    <message>
        <source>About Quillmere</source>
        <translation>Über Quillmere</translation>
    </message>
    <message>
        <source>Record Link Log</source>
        <translation>Verbindungsprotokoll aufzeichnen</translation>
    </message>
    <message>
        <source>The problem report is on the clipboard, ready to paste into a message. It names no PC folder but those the panes show and holds no file contents.

Save it to a file as well?</source>
        <translation>Der Problembericht liegt in der Zwischenablage, bereit zum Einfügen in eine Nachricht. Er nennt keine PC-Ordner außer denen, die die Bereiche zeigen, und enthält keine Dateiinhalte.

Auch in einer Datei speichern?</translation>
    </message>
    <message>
        <source>Save Problem Report</source>
        <translation>Problembericht speichern</translation>
    </message>
    <message>
        <source>The report could not be saved to %1: %2</source>
        <translation>Der Bericht konnte nicht in %1 gespeichert werden: %2</translation>
    </message>
    <message>
        <source>Quillmere: a file manager for the GP32 handheld.

%1

%2
%3</source>
        <translation>Quillmere: ein Dateimanager für den GP32-Handheld.

%1

%2
%3</translation>
    </message>
</context>
<context>
    <name>LinkFailureText</name>
    <message>
        <source>no permission to open the handheld %1:%2 (USB bus %3, device %4): give your user access to it (in Quillmere, File, Allow access to this handheld; or see the README)</source>
        <translation>keine Berechtigung, den Handheld %1:%2 (USB-Bus %3, Gerät %4) zu öffnen: Geben Sie Ihrem Benutzer Zugriff darauf (in Quillmere: Datei, Zugriff auf diesen Handheld erlauben; oder siehe README)</translation>
    </message>
    <message>
        <source>the handheld %1:%2 (USB bus %3, device %4) has no WinUSB driver: install it with Zadig (in Quillmere, File, Allow access to this handheld; or see the README)</source>
        <translation>der Handheld %1:%2 (USB-Bus %3, Gerät %4) hat keinen WinUSB-Treiber: Installieren Sie ihn mit Zadig (in Quillmere: Datei, Zugriff auf diesen Handheld erlauben; oder siehe README)</translation>
    </message>
    <message>
        <source>SendData: GP32 is not connected</source>
        <translation>SendData: GP32 ist nicht verbunden</translation>
    </message>
    <message>
        <source>couldn&apos;t open pipe for read</source>
        <translation>Pipe zum Lesen konnte nicht geöffnet werden</translation>
    </message>
    <message>
        <source>couldn&apos;t open pipe for write</source>
        <translation>Pipe zum Schreiben konnte nicht geöffnet werden</translation>
    </message>
    <message>
        <source>ASync Read Error</source>
        <translation>Fehler beim asynchronen Lesen</translation>
    </message>
    <message>
        <source>SendData: WriteASync failure</source>
        <translation>SendData: WriteASync fehlgeschlagen</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>A transfer is already taking place. Please wait until the transfer is completed. </source>
        <translation>Es läuft bereits eine Übertragung. Bitte warten Sie, bis sie abgeschlossen ist. </translation>
    </message>
    <message>
        <source>The handheld stopped answering: the card folder is not listed in full</source>
        <translation>Der Handheld antwortet nicht mehr: Der Kartenordner ist nicht vollständig aufgelistet</translation>
    </message>
    <message>
        <source>The handheld stopped answering: the card&apos;s free space is not known</source>
        <translation>Der Handheld antwortet nicht mehr: Der freie Speicherplatz der Karte ist unbekannt</translation>
    </message>
    <message>
        <source>There is currently no available connection to use. Ensure the lead is firmly plugged in and that the drivers are installed.</source>
        <translation>Zurzeit besteht keine Verbindung. Stellen Sie sicher, dass das Kabel fest eingesteckt ist und die Treiber installiert sind.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ansehen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Verschieben</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Neuer Ordner</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informationen</translation>
    </message>
    <message>
        <source>Transfer status</source>
        <translation>Übertragungsstatus</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Verbindung</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Verbunden</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Getrennt</translation>
    </message>
    <message>
        <source>Directory Name</source>
        <translation>Ordnername</translation>
    </message>
    <message>
        <source>Enter directory/folder name to create:</source>
        <translation>Name des neuen Ordners:</translation>
    </message>
    <message>
        <source>The folder &apos;%1&apos; could not be made: %2</source>
        <translation>Der Ordner &apos;%1&apos; konnte nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>something of that name is there</source>
        <translation>Ein Element mit diesem Namen ist bereits vorhanden</translation>
    </message>
    <message>
        <source>Could not delete %1</source>
        <translation>%1 konnte nicht gelöscht werden</translation>
    </message>
    <message>
        <source>Transferring &apos;%1&apos; to &apos;%2&apos; (%3 bytes left, of %4 bytes total) (%5 left in queue)</source>
        <translation>&apos;%1&apos; wird nach &apos;%2&apos; übertragen (noch %3 von insgesamt %4 Bytes) (%5 in der Warteschlange)</translation>
    </message>
    <message numerus="yes">
        <source>%n failed - %1</source>
        <translation>
            <numerusform>%n fehlgeschlagen - %1</numerusform>
            <numerusform>%n fehlgeschlagen - %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Copying %n dropped entries into &apos;%1&apos;</source>
        <translation>
            <numerusform>%n abgelegtes Element wird nach &apos;%1&apos; kopiert</numerusform>
            <numerusform>%n abgelegte Elemente werden nach &apos;%1&apos; kopiert</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Copied %1 of %n dropped entries into &apos;%2&apos;.</source>
        <translation>
            <numerusform>%1 von %n abgelegten Element nach &apos;%2&apos; kopiert.</numerusform>
            <numerusform>%1 von %n abgelegten Elementen nach &apos;%2&apos; kopiert.</numerusform>
        </translation>
    </message>
    <message>
        <source> Not copied: </source>
        <translation> Nicht kopiert: </translation>
    </message>
    <message>
        <source>PC Places</source>
        <translation>PC-Orte</translation>
    </message>
    <message>
        <source>Show Transfers</source>
        <translation>Übertragungen zeigen</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>No program could be started to open &apos;%1&apos;</source>
        <translation>Kein Programm konnte gestartet werden, um &apos;%1&apos; zu öffnen</translation>
    </message>
    <message>
        <source>; </source>
        <extracomment>Between two entries not copied.</extracomment>
        <translation>; </translation>
    </message>
</context>
<context>
    <name>Pane</name>
    <message>
        <source>Card files</source>
        <translation>Dateien der Karte</translation>
    </message>
    <message>
        <source>Card folder</source>
        <translation>Kartenordner</translation>
    </message>
    <message>
        <source>Card space</source>
        <translation>Platz auf der Karte</translation>
    </message>
    <message>
        <source>Handheld</source>
        <translation>Handheld</translation>
    </message>
    <message>
        <source>Card root folder</source>
        <translation>Stammordner der Karte</translation>
    </message>
    <message>
        <source>Up one card folder</source>
        <translation>Einen Kartenordner nach oben</translation>
    </message>
    <message>
        <source>PC files</source>
        <translation>Dateien des PCs</translation>
    </message>
    <message>
        <source>PC folder</source>
        <translation>PC-Ordner</translation>
    </message>
    <message>
        <source>PC space</source>
        <translation>Platz auf dem PC</translation>
    </message>
    <message>
        <source>PC places</source>
        <translation>PC-Orte</translation>
    </message>
    <message>
        <source>PC root folder</source>
        <translation>Stammordner des PCs</translation>
    </message>
    <message>
        <source>Up one PC folder</source>
        <translation>Einen PC-Ordner nach oben</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Rücktaste</translation>
    </message>
</context>
<context>
    <name>PaneFolder</name>
    <message>
        <source>&lt; DIR &gt;</source>
        <translation>&lt; Ordner &gt;</translation>
    </message>
</context>
<context>
    <name>PcCopy</name>
    <message>
        <source>already there</source>
        <translation>bereits vorhanden</translation>
    </message>
    <message>
        <source>a folder cannot be copied into itself</source>
        <translation>ein Ordner kann nicht in sich selbst kopiert werden</translation>
    </message>
    <message>
        <source>a link to a folder, left out</source>
        <translation>eine Verknüpfung auf einen Ordner, ausgelassen</translation>
    </message>
    <message>
        <source>could not be read or written</source>
        <translation>konnte nicht gelesen oder geschrieben werden</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A path not copied, then why (&quot;could not be read or written&quot;).</extracomment>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>PcFolder</name>
    <message>
        <source>%1 k of %2</source>
        <translation>%1 k von %2</translation>
    </message>
</context>
<context>
    <name>PcPlaces</name>
    <message>
        <source>Removable Disk %1</source>
        <translation>Wechseldatenträger %1</translation>
    </message>
    <message>
        <source>CD Drive %1</source>
        <translation>CD-Laufwerk %1</translation>
    </message>
    <message>
        <source>Network Drive %1</source>
        <translation>Netzlaufwerk %1</translation>
    </message>
    <message>
        <source>Local Disk %1</source>
        <translation>Lokaler Datenträger %1</translation>
    </message>
</context>
<context>
    <name>ProgramInfo</name>
    <message>
        <source>The link log could not be written to %1: %2</source>
        <translation>Das Verbindungsprotokoll konnte nicht in %1 geschrieben werden: %2</translation>
    </message>
    <message>
        <source>simulated handheld (no USB)</source>
        <translation>simulierter Handheld (ohne USB)</translation>
    </message>
    <message>
        <source>Qt %1 (built with %2)</source>
        <translation>Qt %1 (erstellt mit %2)</translation>
    </message>
    <message>
        <source>USB: %1</source>
        <translation>USB: %1</translation>
    </message>
</context>
<context>
    <name>Questions</name>
    <message>
        <source>%1 bytes</source>
        <translation>%1 Bytes</translation>
    </message>
    <message>
        <source>&apos;%1&apos; already exists in &apos;%2&apos;.

Replace the existing file (%3)
with the one being copied (%4)?</source>
        <translation>&apos;%1&apos; ist in &apos;%2&apos; bereits vorhanden.

Die vorhandene Datei (%3)
durch die kopierte (%4) ersetzen?</translation>
    </message>
    <message>
        <source>Two of the entries being copied would both be &apos;%1&apos; in &apos;%2&apos;%3.

Replace &apos;%4&apos; (%5)
with &apos;%6&apos; (%7)?</source>
        <translation>Zwei der kopierten Elemente hätten in &apos;%2&apos; beide den Namen &apos;%1&apos;%3.

&apos;%4&apos; (%5)
durch &apos;%6&apos; (%7) ersetzen?</translation>
    </message>
    <message>
        <source> (the card does not tell upper from lower case)</source>
        <translation> (die Karte unterscheidet nicht zwischen Groß- und Kleinschreibung)</translation>
    </message>
    <message>
        <source>Replace File</source>
        <translation>Datei ersetzen</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Überspringen</translation>
    </message>
    <message>
        <source>Replace All</source>
        <translation>Alle ersetzen</translation>
    </message>
    <message>
        <source>Skip All</source>
        <translation>Alle überspringen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message numerus="yes">
        <source>These %n entries cannot be copied; the details list them.

Copy the rest without them?</source>
        <translation>
            <numerusform>%n Element kann nicht kopiert werden; die Details nennen es.

Den Rest ohne dieses Element kopieren?</numerusform>
            <numerusform>Diese %n Elemente können nicht kopiert werden; die Details listen sie auf.

Den Rest ohne sie kopieren?</numerusform>
        </translation>
    </message>
    <message>
        <source>This entry cannot be copied:

%1

Copy the rest without it?</source>
        <translation>Dieses Element kann nicht kopiert werden:

%1

Den Rest ohne dieses Element kopieren?</translation>
    </message>
    <message numerus="yes">
        <source>These entries cannot be copied:

%1

Copy the rest without them?</source>
        <translation>
            <numerusform>Dieses Element kann nicht kopiert werden:

%1

Den Rest ohne dieses Element kopieren?</numerusform>
            <numerusform>Diese Elemente können nicht kopiert werden:

%1

Den Rest ohne sie kopieren?</numerusform>
        </translation>
    </message>
    <message>
        <source>Entries Left Out</source>
        <translation>Ausgelassene Elemente</translation>
    </message>
    <message>
        <source>Copy the Rest</source>
        <translation>Rest kopieren</translation>
    </message>
    <message>
        <source>The copy needs %1, but the card had only %2 free when it was last listed.

Copy anyway? The files that do not fit will fail.</source>
        <translation>Die Kopie braucht %1, aber die Karte hatte beim letzten Auflisten nur %2 frei.

Trotzdem kopieren? Dateien, die nicht mehr passen, werden nicht kopiert.</translation>
    </message>
    <message>
        <source>Card Space</source>
        <translation>Platz auf der Karte</translation>
    </message>
    <message>
        <source>Copy Anyway</source>
        <translation>Trotzdem kopieren</translation>
    </message>
    <message numerus="yes">
        <source>Delete the %n selected entries, folders with everything inside them?

This cannot be undone.</source>
        <translation>
            <numerusform>Das %n ausgewählte Element löschen, Ordner samt ihrem ganzen Inhalt?

Das lässt sich nicht rückgängig machen.</numerusform>
            <numerusform>Die %n ausgewählten Elemente löschen, Ordner samt ihrem ganzen Inhalt?

Das lässt sich nicht rückgängig machen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete the %n selected entries?

This cannot be undone.</source>
        <translation>
            <numerusform>Das %n ausgewählte Element löschen?

Das lässt sich nicht rückgängig machen.</numerusform>
            <numerusform>Die %n ausgewählten Elemente löschen?

Das lässt sich nicht rückgängig machen.</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete &apos;%1&apos; and everything inside it?

This cannot be undone.</source>
        <translation>&apos;%1&apos; mit seinem ganzen Inhalt löschen?

Das lässt sich nicht rückgängig machen.</translation>
    </message>
    <message>
        <source>Delete &apos;%1&apos;?

This cannot be undone.</source>
        <translation>&apos;%1&apos; löschen?

Das lässt sich nicht rückgängig machen.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has been changed since it was copied from the card.

Upload it to &apos;%2&apos;, in place of the file on the card?</source>
        <translation>&apos;%1&apos; wurde geändert, seit es von der Karte kopiert wurde.

Nach &apos;%2&apos; hochladen, anstelle der Datei auf der Karte?</translation>
    </message>
    <message>
        <source>File Changed</source>
        <translation>Datei geändert</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>An entry left out, then why (&quot;its name holds a character the card cannot hold&quot;).</extracomment>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>RunProgressText</name>
    <message>
        <source>Reading %1…</source>
        <translation>%1 wird gelesen…</translation>
    </message>
    <message numerus="yes">
        <source>File %1 of %n</source>
        <translation>
            <numerusform>Datei %1 von %n</numerusform>
            <numerusform>Datei %1 von %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 file</source>
        <translation>
            <numerusform>%1 Datei</numerusform>
            <numerusform>%1 Dateien</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 files</source>
        <translation>
            <numerusform>%1 Datei</numerusform>
            <numerusform>%1 Dateien</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2 bytes found so far</source>
        <translation>%1, %2 Bytes bisher gefunden</translation>
    </message>
    <message>
        <source>%1 of %2 bytes</source>
        <translation>%1 von %2 Bytes</translation>
    </message>
    <message>
        <source>Time left: %1</source>
        <translation>Restzeit: %1</translation>
    </message>
</context>
<context>
    <name>RunReport</name>
    <message>
        <source>Done.</source>
        <translation>Fertig.</translation>
    </message>
    <message>
        <source>Done. %1 of %2 failed: %3</source>
        <translation>Fertig. %1 von %2 fehlgeschlagen: %3</translation>
    </message>
    <message>
        <source>; </source>
        <extracomment>Between two failed entries of the run&apos;s closing line.</extracomment>
        <translation>; </translation>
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
        <translation>konnte auf dem PC nicht angelegt werden</translation>
    </message>
    <message>
        <source>could not be opened on the PC</source>
        <translation>konnte auf dem PC nicht geöffnet werden</translation>
    </message>
    <message>
        <source>could not be written on the PC</source>
        <translation>konnte auf dem PC nicht geschrieben werden</translation>
    </message>
    <message>
        <source>could not be read on the PC</source>
        <translation>konnte auf dem PC nicht gelesen werden</translation>
    </message>
    <message>
        <source>changed on the PC while it was being sent</source>
        <translation>hat sich auf dem PC geändert, während es gesendet wurde</translation>
    </message>
    <message>
        <source>could not be started: its name, path or size is not usable</source>
        <translation>konnte nicht begonnen werden: Name, Pfad oder Größe sind nicht verwendbar</translation>
    </message>
    <message>
        <source>was refused by the handheld</source>
        <translation>wurde vom Handheld abgelehnt</translation>
    </message>
    <message>
        <source>failed on the handheld</source>
        <translation>ist auf dem Handheld fehlgeschlagen</translation>
    </message>
    <message>
        <source>got an unexpected answer from the handheld</source>
        <translation>erhielt eine unerwartete Antwort vom Handheld</translation>
    </message>
    <message>
        <source>got no answer from the handheld</source>
        <translation>erhielt keine Antwort vom Handheld</translation>
    </message>
    <message>
        <source>did not finish: the handheld was disconnected</source>
        <translation>wurde nicht abgeschlossen: Die Verbindung zum Handheld wurde getrennt</translation>
    </message>
    <message>
        <source>was not copied: a folder of that name is in the way</source>
        <translation>wurde nicht kopiert: Ein Ordner mit diesem Namen ist bereits vorhanden</translation>
    </message>
    <message>
        <source>was not copied: a file of that name is in the way</source>
        <translation>wurde nicht kopiert: Eine Datei mit diesem Namen ist bereits vorhanden</translation>
    </message>
    <message>
        <source>could not be made as a folder on the PC</source>
        <translation>konnte auf dem PC nicht als Ordner angelegt werden</translation>
    </message>
    <message>
        <source>was not deleted: its contents could not all be listed</source>
        <translation>wurde nicht gelöscht: Sein Inhalt ließ sich nicht vollständig auflisten</translation>
    </message>
    <message>
        <source>was not copied: Windows cannot hold that name (a device name such as CON, NUL, COM1 or LPT1, or a dot or space at its end)</source>
        <translation>wurde nicht kopiert: Windows lässt diesen Namen nicht zu (ein Gerätename wie CON, NUL, COM1 oder LPT1, oder ein Punkt oder Leerzeichen am Ende)</translation>
    </message>
    <message>
        <source>; %1 may be incomplete on the card: delete it or copy it again</source>
        <translation>; %1 ist auf der Karte womöglich unvollständig: Löschen Sie es oder kopieren Sie es noch einmal</translation>
    </message>
    <message>
        <source>&apos;%1&apos; %2</source>
        <extracomment>A failed entry: its name, then why it failed (&quot;could not be written on the PC&quot;).</extracomment>
        <translation>&apos;%1&apos; %2</translation>
    </message>
    <message>
        <source>its name is longer than the card&apos;s %1 characters</source>
        <translation>Sein Name ist länger als die %1 Zeichen der Karte</translation>
    </message>
    <message>
        <source>its name holds a character the card cannot hold</source>
        <translation>Sein Name enthält ein Zeichen, das die Karte nicht speichern kann</translation>
    </message>
    <message>
        <source>it is a link, which is never followed or copied</source>
        <translation>Es ist eine Verknüpfung; Verknüpfungen werden nie verfolgt oder kopiert</translation>
    </message>
    <message>
        <source>its name cannot be a name on the PC</source>
        <translation>Sein Name ist auf dem PC nicht zulässig</translation>
    </message>
    <message>
        <source>its name is &quot;.&quot;, &quot;..&quot; or a path, not one name</source>
        <translation>Sein Name ist „.“, „..“ oder ein Pfad, kein einzelner Name</translation>
    </message>
</context>
<context>
    <name>TransferProgressDialog</name>
    <message>
        <source>Failed transfers</source>
        <translation>Fehlgeschlagene Übertragungen</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Quelle</translation>
    </message>
    <message>
        <source>Dest</source>
        <translation>Ziel</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>Reason for failure</source>
        <translation>Fehlergrund</translation>
    </message>
    <message>
        <source>File Operation</source>
        <translation>Dateivorgang</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>Von:</translation>
    </message>
    <message>
        <source>Progress of the file</source>
        <translation>Fortschritt der Datei</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Nach:</translation>
    </message>
    <message>
        <source>Remaining in queue: </source>
        <translation>In der Warteschlange: </translation>
    </message>
    <message>
        <source>Failed Transfers</source>
        <translation>Fehlgeschlagene Übertragungen</translation>
    </message>
    <message>
        <source>Speed: </source>
        <translation>Datenrate: </translation>
    </message>
    <message>
        <source>Block size:</source>
        <translation>Blockgröße:</translation>
    </message>
    <message>
        <source>Speed: %1Kb/sec</source>
        <translation>Datenrate: %1 KB/s</translation>
    </message>
    <message>
        <source>Block Size: %1Kb</source>
        <translation>Blockgröße: %1 KB</translation>
    </message>
    <message>
        <source>From: %1%2</source>
        <translation>Von: %1%2</translation>
    </message>
    <message>
        <source>To: %1%2</source>
        <translation>Nach: %1%2</translation>
    </message>
    <message>
        <source>Remaining in queue: %1</source>
        <translation>In der Warteschlange: %1</translation>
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
        <translation>Quillmere auf einem simulierten GP32-Handheld, dessen Karte ein Ordner dieses PCs ist.</translation>
    </message>
    <message>
        <source>File manager for the GP32 handheld, over its USB lead.</source>
        <translation>Dateimanager für den GP32-Handheld, über sein USB-Kabel.</translation>
    </message>
    <message>
        <source>Record every packet and link event in FILE (appended to).</source>
        <translation>Zeichnet jedes Paket und jedes Verbindungsereignis in FILE auf (angehängt).</translation>
    </message>
    <message>
        <source>Log data packets whole; without it they show only their first %1 bytes.</source>
        <translation>Protokolliert Datenpakete ganz; ohne diese Option nur ihre ersten %1 Bytes.</translation>
    </message>
    <message>
        <source>Speak the language CODE (%1 or en) whatever the desktop&apos;s.</source>
        <translation>Verwendet die Sprache CODE (%1 oder en), unabhängig von der des Desktops.</translation>
    </message>
</context>
</TS>
