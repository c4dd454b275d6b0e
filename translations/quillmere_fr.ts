<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>CardFolder</name>
    <message>
        <source>%1 k of %2 k free</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CliArguments</name>
    <message>
        <source>no command given</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--wait takes a number of seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wrong number of arguments for %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 does not take %2</source>
        <translation type="unfinished"></translation>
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
--wait SECONDS waits that long for the handheld (5 by default); --quiet draws no
progress; --demo works on the simulated handheld of quillmere-demo. --log-link FILE
records every packet and link event in FILE, data packets cut to 16 bytes unless
--log-file-data is given. --version prints the version, --help this text.
--lang CODE speaks ko, es, fr, de, ja or en, whatever the desktop&apos;s language.
Exit status: 0 all done, 1 some entries failed, 2 bad usage, 3 no handheld.
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CliRun</name>
    <message>
        <source>%1 is a folder: use -r to copy folders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; could not be made as a folder on the PC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was left out: its name cannot be used as a file name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is already in &apos;%2&apos;: skipped (--force replaces it)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; was not copied: Windows cannot hold that name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a folder on the card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is the name of a folder on the card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is already on the card: skipped (--force replaces it)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; was left out: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is the name of a file on the card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not on the PC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is a folder: use -r to copy folders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; has no name to give a card folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; could not be read completely on the PC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is already on the card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was not made: the handheld could not make it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is a folder: use -r to delete folders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was not deleted: its contents could not all be listed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is still on the card: the handheld did not delete it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the handheld&apos;s information: got no answer from the handheld</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the handheld&apos;s information: the handheld was disconnected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the card&apos;s space: the handheld did not tell it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--:-- left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1  %2 of %3 bytes  %4 kB/s  %5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; climbs above the card&apos;s root</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot take the card&apos;s root</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a folder on the PC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no GP32 handheld found (waited %1 s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not be listed: the handheld did not finish its listing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not on the card</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DemoCard</name>
    <message>
        <source>Quillmere demo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The demo card could not be made in %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the demo card could not be made in %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FolderListModel</name>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HandheldAccess</name>
    <message>
        <source>Allow access to this handheld…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allow access to this handheld</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;Windows lets Quillmere open the handheld %1 once the WinUSB driver is installed for it. Zadig installs it:&lt;/p&gt;&lt;p&gt;%2&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Access to the handheld %1 allowed: it comes up in a moment (unplug and replug it if it does not).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pkexec is not installed, so Quillmere cannot ask for the administrator&apos;s password.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The administrator&apos;s permission was refused.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writing the rule or reloading udev failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;%1 To give your user the handheld %2, run these commands in a terminal:&lt;/p&gt;&lt;pre&gt;%3&lt;/pre&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HandheldInfoDialog</name>
    <message>
        <source>Retrieving...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No answer from the handheld</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The handheld was disconnected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BIOS Version:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDUID:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SMCID:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HandheldRule</name>
    <message>
        <source>1. Download Zadig from https://zadig.akeo.ie and start it; allow it to make changes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2. With the handheld plugged in and switched on, choose Options &gt; List All Devices.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3. In the list, choose the device whose USB ID reads %1 %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4. Choose WinUSB as the driver to the right of the arrow.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5. Click Install Driver (Replace Driver if another one is bound) and wait until it is done.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6. Unplug the handheld and plug it in again: Quillmere shows &quot;Connected&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HelpMenu</name>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record Link Log…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Problem Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Quillmere</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record Link Log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The problem report is on the clipboard, ready to paste into a message. It names no PC folder but those the panes show and holds no file contents.

Save it to a file as well?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Problem Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The report could not be saved to %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quillmere: a file manager for the GP32 handheld.

%1

%2
%3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LinkFailureText</name>
    <message>
        <source>no permission to open the handheld %1:%2 (USB bus %3, device %4): give your user access to it (in Quillmere, File, Allow access to this handheld; or see the README)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the handheld %1:%2 (USB bus %3, device %4) has no WinUSB driver: install it with Zadig (in Quillmere, File, Allow access to this handheld; or see the README)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SendData: GP32 is not connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>couldn&apos;t open pipe for read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>couldn&apos;t open pipe for write</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ASync Read Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SendData: WriteASync failure</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>A transfer is already taking place. Please wait until the transfer is completed. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The handheld stopped answering: the card folder is not listed in full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The handheld stopped answering: the card&apos;s free space is not known</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is currently no available connection to use. Ensure the lead is firmly plugged in and that the drivers are installed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transfer status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Directory Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter directory/folder name to create:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder &apos;%1&apos; could not be made: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>something of that name is there</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not delete %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transferring &apos;%1&apos; to &apos;%2&apos; (%3 bytes left, of %4 bytes total) (%5 left in queue)</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n failed - %1</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Copying %n dropped entries into &apos;%1&apos;</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Copied %1 of %n dropped entries into &apos;%2&apos;.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source> Not copied: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PC Places</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Transfers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No program could be started to open &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Pane</name>
    <message>
        <source>Card files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Card folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Card space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Handheld</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Card root folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up one card folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PC files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PC folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PC space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PC places</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PC root folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up one PC folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PaneFolder</name>
    <message>
        <source>&lt; DIR &gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PcCopy</name>
    <message>
        <source>already there</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a folder cannot be copied into itself</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a link to a folder, left out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>could not be read or written</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PcFolder</name>
    <message>
        <source>%1 k of %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PcPlaces</name>
    <message>
        <source>Removable Disk %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CD Drive %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network Drive %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local Disk %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProgramInfo</name>
    <message>
        <source>The link log could not be written to %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Questions</name>
    <message>
        <source>%1 bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; already exists in &apos;%2&apos;.

Replace the existing file (%3)
with the one being copied (%4)?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two of the entries being copied would both be &apos;%1&apos; in &apos;%2&apos;%3.

Replace &apos;%4&apos; (%5)
with &apos;%6&apos; (%7)?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (the card does not tell upper from lower case)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skip All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>These %n entries cannot be copied; the details list them.

Copy the rest without them?</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>This entry cannot be copied:

%1

Copy the rest without it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>These entries cannot be copied:

%1

Copy the rest without them?</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Entries Left Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy the Rest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The copy needs %1, but the card had only %2 free when it was last listed.

Copy anyway? The files that do not fit will fail.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Card Space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Anyway</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Delete the %n selected entries, folders with everything inside them?

This cannot be undone.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete the %n selected entries?

This cannot be undone.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Delete &apos;%1&apos; and everything inside it?

This cannot be undone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete &apos;%1&apos;?

This cannot be undone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; has been changed since it was copied from the card.

Upload it to &apos;%2&apos;, in place of the file on the card?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RunProgressText</name>
    <message>
        <source>Reading %1…</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>File %1 of %n</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 file</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 files</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2 bytes found so far</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2 bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time left: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RunReport</name>
    <message>
        <source>Done.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done. %1 of %2 failed: %3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TransferFailure</name>
    <message>
        <source>%1 %2</source>
        <extracomment>A failed entry: its path, quoted, then why it failed (&quot;could not be written on the PC&quot;).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>could not be created on the PC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>could not be opened on the PC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>could not be written on the PC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>could not be read on the PC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>changed on the PC while it was being sent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>could not be started: its name, path or size is not usable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>was refused by the handheld</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>failed on the handheld</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>got an unexpected answer from the handheld</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>got no answer from the handheld</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>did not finish: the handheld was disconnected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>was not copied: a folder of that name is in the way</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>was not copied: a file of that name is in the way</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>could not be made as a folder on the PC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>was not deleted: its contents could not all be listed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>was not copied: Windows cannot hold that name (a device name such as CON, NUL, COM1 or LPT1, or a dot or space at its end)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; %1 may be incomplete on the card: delete it or copy it again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; %2</source>
        <extracomment>A failed entry: its name, then why it failed (&quot;could not be written on the PC&quot;).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its name is longer than the card&apos;s 12 characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its name holds a character the card cannot hold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is a link, which is never followed or copied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its name cannot be a name on the PC</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TransferProgressDialog</name>
    <message>
        <source>Failed transfers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reason for failure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Operation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Progress of the file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remaining in queue: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed Transfers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Block size:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed: %1Kb/sec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Block Size: %1Kb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From: %1%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To: %1%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remaining in queue: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WindowOptions</name>
    <message>
        <source>Quillmere on a simulated GP32 handheld whose card is a folder of this PC.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File manager for the GP32 handheld, over its USB lead.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record every packet and link event in FILE (appended to).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log data packets whole; without it they show only their first 16 bytes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speak the language CODE (ko, es, fr, de, ja or en) whatever the desktop&apos;s.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
