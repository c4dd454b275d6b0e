<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>CardFolder</name>
    <message>
        <source>%1 k of %2 k free</source>
        <translation>%1 k libres de %2 k</translation>
    </message>
</context>
<context>
    <name>CliArguments</name>
    <message>
        <source>no command given</source>
        <translation>no se ha indicado ninguna orden</translation>
    </message>
    <message>
        <source>--wait takes a number of seconds</source>
        <translation>--wait requiere un número de segundos</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>orden desconocida &apos;%1&apos;</translation>
    </message>
    <message>
        <source>wrong number of arguments for %1</source>
        <translation>número de argumentos incorrecto para %1</translation>
    </message>
    <message>
        <source>%1 does not take %2</source>
        <translation>%1 no admite %2</translation>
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
        <translation>Uso: quillmere-cli [--wait SECONDS] [--quiet] [--demo] [--log-link FILE [--log-file-data]]
                   COMMAND [OPTIONS] ARGUMENTS

  ls [-l] [--json] [CARDPATH]     lista una carpeta de la tarjeta
  get [-r] [--force] CARDPATH... PCDIR
                                  descarga archivos (carpetas con -r)
  put [-r] [--force] PCPATH... CARDDIR
                                  sube archivos (carpetas con -r)
  mkdir CARDPATH                  crea una carpeta en la tarjeta
  rm [-r] CARDPATH...             elimina archivos (carpetas con -r)
  backup [--force] PCDIR          toda la tarjeta en PCDIR, con su estructura de carpetas
  info [--json]                   versión de BIOS, id de la unidad, id de la tarjeta
  df                              el espacio de la tarjeta
  report                          un informe de problemas para enviar con una pregunta

Las rutas de la tarjeta se escriben como las muestra la ventana (gp:\GPMM\SONG.MP3);
\ y / separan por igual, y gp: puede omitirse. Nada del PC se reemplaza sin --force.
--wait SECONDS espera ese tiempo a la consola (%1 si no se indica); --quiet no muestra
el progreso; --demo trabaja con la consola simulada de quillmere-demo. --log-link FILE
registra cada paquete y suceso del enlace en FILE, con los paquetes de datos cortados
a %2 bytes salvo con --log-file-data. --version muestra la versión, --help este texto.
--lang CODE usa el idioma %3 o en, sea cual sea el del escritorio.
Estado de salida: %4 todo terminado, %5 algunos elementos fallaron, %6 uso incorrecto, %7 sin consola.
</translation>
    </message>
</context>
<context>
    <name>CliRun</name>
    <message>
        <source>%1 is a folder: use -r to copy folders</source>
        <translation>%1 es una carpeta: use -r para copiar carpetas</translation>
    </message>
    <message>
        <source>&apos;%1&apos; could not be made as a folder on the PC</source>
        <translation>no se pudo crear &apos;%1&apos; como carpeta en el PC</translation>
    </message>
    <message>
        <source>%1 was left out: its name cannot be used as a file name</source>
        <translation>se excluyó %1: su nombre no sirve como nombre de archivo</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is already in &apos;%2&apos;: skipped (--force replaces it)</source>
        <translation>&apos;%1&apos; ya está en &apos;%2&apos;: omitido (--force lo reemplaza)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; was not copied: Windows cannot hold that name</source>
        <translation>&apos;%1&apos; no se copió: Windows no admite ese nombre</translation>
    </message>
    <message>
        <source>%1 is not a folder on the card</source>
        <translation>%1 no es una carpeta de la tarjeta</translation>
    </message>
    <message>
        <source>%1 is the name of a folder on the card</source>
        <translation>%1 es el nombre de una carpeta de la tarjeta</translation>
    </message>
    <message>
        <source>%1 is already on the card: skipped (--force replaces it)</source>
        <translation>%1 ya está en la tarjeta: omitido (--force lo reemplaza)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; was left out: %2</source>
        <translation>se excluyó &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>%1 is the name of a file on the card</source>
        <translation>%1 es el nombre de un archivo de la tarjeta</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not on the PC</source>
        <translation>&apos;%1&apos; no está en el PC</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is a folder: use -r to copy folders</source>
        <translation>&apos;%1&apos; es una carpeta: use -r para copiar carpetas</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has no name to give a card folder</source>
        <translation>&apos;%1&apos; no tiene un nombre que dar a una carpeta de la tarjeta</translation>
    </message>
    <message>
        <source>&apos;%1&apos; could not be read completely on the PC</source>
        <translation>&apos;%1&apos; no se pudo leer completo en el PC</translation>
    </message>
    <message>
        <source>%1 is already on the card</source>
        <translation>%1 ya está en la tarjeta</translation>
    </message>
    <message>
        <source>%1 was not made: the handheld could not make it</source>
        <translation>%1 no se creó: la consola no pudo crearla</translation>
    </message>
    <message>
        <source>%1 is a folder: use -r to delete folders</source>
        <translation>%1 es una carpeta: use -r para eliminar carpetas</translation>
    </message>
    <message>
        <source>%1 was not deleted: its contents could not all be listed</source>
        <translation>%1 no se eliminó: no se pudo listar todo su contenido</translation>
    </message>
    <message>
        <source>%1 is still on the card: the handheld did not delete it</source>
        <translation>%1 sigue en la tarjeta: la consola no lo eliminó</translation>
    </message>
    <message>
        <source>the handheld&apos;s information: got no answer from the handheld</source>
        <translation>datos de la consola: la consola no respondió</translation>
    </message>
    <message>
        <source>the handheld&apos;s information: the handheld was disconnected</source>
        <translation>datos de la consola: la consola se desconectó</translation>
    </message>
    <message>
        <source>the card&apos;s space: the handheld did not tell it</source>
        <translation>espacio de la tarjeta: la consola no lo indicó</translation>
    </message>
    <message>
        <source>done</source>
        <translation>terminado</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>quedan %1</translation>
    </message>
    <message>
        <source>--:-- left</source>
        <translation>quedan --:--</translation>
    </message>
    <message>
        <source>%1  %2 of %3 bytes  %4 kB/s  %5</source>
        <translation>%1  %2 de %3 bytes  %4 kB/s  %5</translation>
    </message>
    <message>
        <source>&apos;%1&apos; climbs above the card&apos;s root</source>
        <translation>&apos;%1&apos; sube por encima de la raíz de la tarjeta</translation>
    </message>
    <message>
        <source>%1 cannot take the card&apos;s root</source>
        <translation>%1 no puede aplicarse a la raíz de la tarjeta</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a folder on the PC</source>
        <translation>&apos;%1&apos; no es una carpeta del PC</translation>
    </message>
    <message>
        <source>no GP32 handheld found (waited %1 s)</source>
        <translation>no se encontró ninguna consola GP32 (tras esperar %1 s)</translation>
    </message>
    <message>
        <source>%1 could not be listed: the handheld did not finish its listing</source>
        <translation>no se pudo listar %1: la consola no terminó su lista</translation>
    </message>
    <message>
        <source>%1 is not on the card</source>
        <translation>%1 no está en la tarjeta</translation>
    </message>
    <message>
        <source>&apos;%1&apos; was left out: &apos;%2&apos; of this command goes to %3 already</source>
        <translation>se excluyó &apos;%1&apos;: &apos;%2&apos;, de esta misma orden, ya se copia en %3</translation>
    </message>
</context>
<context>
    <name>DemoCard</name>
    <message>
        <source>Quillmere demo</source>
        <translation>Demo de Quillmere</translation>
    </message>
    <message>
        <source>The demo card could not be made in %1.</source>
        <translation>No se pudo crear la tarjeta de la demo en %1.</translation>
    </message>
    <message>
        <source>the demo card could not be made in %1.</source>
        <translation>no se pudo crear la tarjeta de la demo en %1.</translation>
    </message>
</context>
<context>
    <name>FolderListModel</name>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
</context>
<context>
    <name>HandheldAccess</name>
    <message>
        <source>Allow access to this handheld…</source>
        <translation>Permitir el acceso a esta consola…</translation>
    </message>
    <message>
        <source>Allow access to this handheld</source>
        <translation>Permitir el acceso a esta consola</translation>
    </message>
    <message>
        <source>&lt;p&gt;Windows lets Quillmere open the handheld %1 once the WinUSB driver is installed for it. Zadig installs it:&lt;/p&gt;&lt;p&gt;%2&lt;/p&gt;</source>
        <translation>&lt;p&gt;Windows permite que Quillmere abra la consola %1 una vez instalado el controlador WinUSB para ella. Zadig lo instala:&lt;/p&gt;&lt;p&gt;%2&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Access to the handheld %1 allowed: it comes up in a moment (unplug and replug it if it does not).</source>
        <translation>Acceso a la consola %1 permitido: aparecerá en un momento (si no, desenchúfela y vuelva a enchufarla).</translation>
    </message>
    <message>
        <source>pkexec is not installed, so Quillmere cannot ask for the administrator&apos;s password.</source>
        <translation>pkexec no está instalado, así que Quillmere no puede pedir la contraseña del administrador.</translation>
    </message>
    <message>
        <source>The administrator&apos;s permission was refused.</source>
        <translation>Se denegó el permiso del administrador.</translation>
    </message>
    <message>
        <source>Writing the rule or reloading udev failed.</source>
        <translation>Falló la escritura de la regla o la recarga de udev.</translation>
    </message>
    <message>
        <source>&lt;p&gt;%1 To give your user the handheld %2, run these commands in a terminal:&lt;/p&gt;&lt;pre&gt;%3&lt;/pre&gt;</source>
        <translation>&lt;p&gt;%1 Para dar a su usuario acceso a la consola %2, ejecute estas órdenes en un terminal:&lt;/p&gt;&lt;pre&gt;%3&lt;/pre&gt;</translation>
    </message>
</context>
<context>
    <name>HandheldInfoDialog</name>
    <message>
        <source>Retrieving...</source>
        <translation>Obteniendo...</translation>
    </message>
    <message>
        <source>No answer from the handheld</source>
        <translation>La consola no responde</translation>
    </message>
    <message>
        <source>The handheld was disconnected</source>
        <translation>La consola se desconectó</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>BIOS Version:</source>
        <translation>Versión BIOS:</translation>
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
        <translation>1. Descargue Zadig de https://zadig.akeo.ie y ábralo; permítale hacer cambios.</translation>
    </message>
    <message>
        <source>2. With the handheld plugged in and switched on, choose Options &gt; List All Devices.</source>
        <translation>2. Con la consola enchufada y encendida, elija Options &gt; List All Devices.</translation>
    </message>
    <message>
        <source>3. In the list, choose the device whose USB ID reads %1 %2.</source>
        <translation>3. En la lista, elija el dispositivo cuyo USB ID es %1 %2.</translation>
    </message>
    <message>
        <source>4. Choose WinUSB as the driver to the right of the arrow.</source>
        <translation>4. Elija WinUSB como controlador a la derecha de la flecha.</translation>
    </message>
    <message>
        <source>5. Click Install Driver (Replace Driver if another one is bound) and wait until it is done.</source>
        <translation>5. Pulse Install Driver (Replace Driver si ya hay otro asignado) y espere a que termine.</translation>
    </message>
    <message>
        <source>6. Unplug the handheld and plug it in again: Quillmere shows &quot;Connected&quot;.</source>
        <translation>6. Desenchufe la consola y vuelva a enchufarla: Quillmere muestra «Conectada».</translation>
    </message>
</context>
<context>
    <name>HelpMenu</name>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>Record Link Log…</source>
        <translation>Grabar registro del enlace…</translation>
    </message>
    <message>
        <source>Copy Problem Report</source>
        <translation>Copiar informe de problemas</translation>
    </message>
    <message>
        <source>About Quillmere</source>
        <translation>Acerca de Quillmere</translation>
    </message>
    <message>
        <source>Record Link Log</source>
        <translation>Grabar registro del enlace</translation>
    </message>
    <message>
        <source>The problem report is on the clipboard, ready to paste into a message. It names no PC folder but those the panes show and holds no file contents.

Save it to a file as well?</source>
        <translation>El informe de problemas está en el portapapeles, listo para pegarlo en un mensaje. No nombra más carpetas del PC que las que muestran los paneles ni contiene el contenido de ningún archivo.

¿Guardarlo también en un archivo?</translation>
    </message>
    <message>
        <source>Save Problem Report</source>
        <translation>Guardar informe de problemas</translation>
    </message>
    <message>
        <source>The report could not be saved to %1: %2</source>
        <translation>No se pudo guardar el informe en %1: %2</translation>
    </message>
    <message>
        <source>Quillmere: a file manager for the GP32 handheld.

%1

%2
%3</source>
        <translation>Quillmere: un gestor de archivos para la consola GP32.

%1

%2
%3</translation>
    </message>
</context>
<context>
    <name>LinkFailureText</name>
    <message>
        <source>no permission to open the handheld %1:%2 (USB bus %3, device %4): give your user access to it (in Quillmere, File, Allow access to this handheld; or see the README)</source>
        <translation>sin permiso para abrir la consola %1:%2 (bus USB %3, dispositivo %4): dé acceso a su usuario (en Quillmere, Archivo, Permitir el acceso a esta consola; o vea el README)</translation>
    </message>
    <message>
        <source>the handheld %1:%2 (USB bus %3, device %4) has no WinUSB driver: install it with Zadig (in Quillmere, File, Allow access to this handheld; or see the README)</source>
        <translation>la consola %1:%2 (bus USB %3, dispositivo %4) no tiene controlador WinUSB: instálelo con Zadig (en Quillmere, Archivo, Permitir el acceso a esta consola; o vea el README)</translation>
    </message>
    <message>
        <source>SendData: GP32 is not connected</source>
        <translation>SendData: la GP32 no está conectada</translation>
    </message>
    <message>
        <source>couldn&apos;t open pipe for read</source>
        <translation>no se pudo abrir la tubería de lectura</translation>
    </message>
    <message>
        <source>couldn&apos;t open pipe for write</source>
        <translation>no se pudo abrir la tubería de escritura</translation>
    </message>
    <message>
        <source>ASync Read Error</source>
        <translation>error de lectura asíncrona</translation>
    </message>
    <message>
        <source>SendData: WriteASync failure</source>
        <translation>SendData: falló WriteASync</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>A transfer is already taking place. Please wait until the transfer is completed. </source>
        <translation>Ya hay una transferencia en curso. Espere a que termine. </translation>
    </message>
    <message>
        <source>The handheld stopped answering: the card folder is not listed in full</source>
        <translation>La consola dejó de responder: la carpeta de la tarjeta no está listada por completo</translation>
    </message>
    <message>
        <source>The handheld stopped answering: the card&apos;s free space is not known</source>
        <translation>La consola dejó de responder: no se sabe el espacio libre de la tarjeta</translation>
    </message>
    <message>
        <source>There is currently no available connection to use. Ensure the lead is firmly plugged in and that the drivers are installed.</source>
        <translation>No hay ninguna conexión disponible. Compruebe que el cable está bien enchufado y que los controladores están instalados.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Mover</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Nueva carpeta</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Transfer status</source>
        <translation>Estado de la transferencia</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Conexión</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Conectada</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Desconectada</translation>
    </message>
    <message>
        <source>Directory Name</source>
        <translation>Nombre de la carpeta</translation>
    </message>
    <message>
        <source>Enter directory/folder name to create:</source>
        <translation>Nombre de la carpeta que se creará:</translation>
    </message>
    <message>
        <source>The folder &apos;%1&apos; could not be made: %2</source>
        <translation>No se pudo crear la carpeta &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>something of that name is there</source>
        <translation>ya existe un elemento con ese nombre</translation>
    </message>
    <message>
        <source>Could not delete %1</source>
        <translation>No se pudo eliminar %1</translation>
    </message>
    <message>
        <source>Transferring &apos;%1&apos; to &apos;%2&apos; (%3 bytes left, of %4 bytes total) (%5 left in queue)</source>
        <translation>Transfiriendo &apos;%1&apos; a &apos;%2&apos; (quedan %3 de %4 bytes) (%5 en cola)</translation>
    </message>
    <message numerus="yes">
        <source>%n failed - %1</source>
        <translation>
            <numerusform>%n fallido - %1</numerusform>
            <numerusform>%n fallidos - %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Copying %n dropped entries into &apos;%1&apos;</source>
        <translation>
            <numerusform>Copiando %n elemento soltado en &apos;%1&apos;</numerusform>
            <numerusform>Copiando %n elementos soltados en &apos;%1&apos;</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Copied %1 of %n dropped entries into &apos;%2&apos;.</source>
        <translation>
            <numerusform>Copiados %1 de %n elemento soltado en &apos;%2&apos;.</numerusform>
            <numerusform>Copiados %1 de %n elementos soltados en &apos;%2&apos;.</numerusform>
        </translation>
    </message>
    <message>
        <source> Not copied: </source>
        <translation> Sin copiar: </translation>
    </message>
    <message>
        <source>PC Places</source>
        <translation>Lugares del PC</translation>
    </message>
    <message>
        <source>Show Transfers</source>
        <translation>Mostrar transferencias</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>No program could be started to open &apos;%1&apos;</source>
        <translation>No se pudo iniciar ningún programa para abrir &apos;%1&apos;</translation>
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
        <translation>Archivos de la tarjeta</translation>
    </message>
    <message>
        <source>Card folder</source>
        <translation>Carpeta de la tarjeta</translation>
    </message>
    <message>
        <source>Card space</source>
        <translation>Espacio de la tarjeta</translation>
    </message>
    <message>
        <source>Handheld</source>
        <translation>Consola</translation>
    </message>
    <message>
        <source>Card root folder</source>
        <translation>Carpeta raíz de la tarjeta</translation>
    </message>
    <message>
        <source>Up one card folder</source>
        <translation>Carpeta superior de la tarjeta</translation>
    </message>
    <message>
        <source>PC files</source>
        <translation>Archivos del PC</translation>
    </message>
    <message>
        <source>PC folder</source>
        <translation>Carpeta del PC</translation>
    </message>
    <message>
        <source>PC space</source>
        <translation>Espacio del PC</translation>
    </message>
    <message>
        <source>PC places</source>
        <translation>Lugares del PC</translation>
    </message>
    <message>
        <source>PC root folder</source>
        <translation>Carpeta raíz del PC</translation>
    </message>
    <message>
        <source>Up one PC folder</source>
        <translation>Carpeta superior del PC</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Retroceso</translation>
    </message>
</context>
<context>
    <name>PaneFolder</name>
    <message>
        <source>&lt; DIR &gt;</source>
        <translation>&lt; DIR &gt;</translation>
    </message>
</context>
<context>
    <name>PcCopy</name>
    <message>
        <source>already there</source>
        <translation>ya existe</translation>
    </message>
    <message>
        <source>a folder cannot be copied into itself</source>
        <translation>una carpeta no puede copiarse dentro de sí misma</translation>
    </message>
    <message>
        <source>a link to a folder, left out</source>
        <translation>un enlace a una carpeta, excluido</translation>
    </message>
    <message>
        <source>could not be read or written</source>
        <translation>no se pudo leer o escribir</translation>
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
        <translation>%1 k de %2</translation>
    </message>
</context>
<context>
    <name>PcPlaces</name>
    <message>
        <source>Removable Disk %1</source>
        <translation>Disco extraíble %1</translation>
    </message>
    <message>
        <source>CD Drive %1</source>
        <translation>Unidad de CD %1</translation>
    </message>
    <message>
        <source>Network Drive %1</source>
        <translation>Unidad de red %1</translation>
    </message>
    <message>
        <source>Local Disk %1</source>
        <translation>Disco local %1</translation>
    </message>
</context>
<context>
    <name>ProgramInfo</name>
    <message>
        <source>The link log could not be written to %1: %2</source>
        <translation>No se pudo escribir el registro del enlace en %1: %2</translation>
    </message>
    <message>
        <source>simulated handheld (no USB)</source>
        <translation>consola simulada (sin USB)</translation>
    </message>
    <message>
        <source>Qt %1 (built with %2)</source>
        <translation>Qt %1 (compilado con %2)</translation>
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
        <translation>%1 bytes</translation>
    </message>
    <message>
        <source>&apos;%1&apos; already exists in &apos;%2&apos;.

Replace the existing file (%3)
with the one being copied (%4)?</source>
        <translation>&apos;%1&apos; ya existe en &apos;%2&apos;.

¿Reemplazar el archivo existente (%3)
por el que se está copiando (%4)?</translation>
    </message>
    <message>
        <source>Two of the entries being copied would both be &apos;%1&apos; in &apos;%2&apos;%3.

Replace &apos;%4&apos; (%5)
with &apos;%6&apos; (%7)?</source>
        <translation>Dos de los elementos que se copian se llamarían ambos &apos;%1&apos; en &apos;%2&apos;%3.

¿Reemplazar &apos;%4&apos; (%5)
por &apos;%6&apos; (%7)?</translation>
    </message>
    <message>
        <source> (the card does not tell upper from lower case)</source>
        <translation> (la tarjeta no distingue mayúsculas de minúsculas)</translation>
    </message>
    <message>
        <source>Replace File</source>
        <translation>Reemplazar archivo</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Reemplazar</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Omitir</translation>
    </message>
    <message>
        <source>Replace All</source>
        <translation>Reemplazar todo</translation>
    </message>
    <message>
        <source>Skip All</source>
        <translation>Omitir todo</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message numerus="yes">
        <source>These %n entries cannot be copied; the details list them.

Copy the rest without them?</source>
        <translation>
            <numerusform>Este %n elemento no se puede copiar; los detalles lo indican.

¿Copiar el resto sin él?</numerusform>
            <numerusform>Estos %n elementos no se pueden copiar; los detalles los enumeran.

¿Copiar el resto sin ellos?</numerusform>
        </translation>
    </message>
    <message>
        <source>This entry cannot be copied:

%1

Copy the rest without it?</source>
        <translation>Este elemento no se puede copiar:

%1

¿Copiar el resto sin él?</translation>
    </message>
    <message numerus="yes">
        <source>These entries cannot be copied:

%1

Copy the rest without them?</source>
        <translation>
            <numerusform>Este elemento no se puede copiar:

%1

¿Copiar el resto sin él?</numerusform>
            <numerusform>Estos elementos no se pueden copiar:

%1

¿Copiar el resto sin ellos?</numerusform>
        </translation>
    </message>
    <message>
        <source>Entries Left Out</source>
        <translation>Elementos excluidos</translation>
    </message>
    <message>
        <source>Copy the Rest</source>
        <translation>Copiar el resto</translation>
    </message>
    <message>
        <source>The copy needs %1, but the card had only %2 free when it was last listed.

Copy anyway? The files that do not fit will fail.</source>
        <translation>La copia necesita %1, pero la tarjeta solo tenía %2 libres la última vez que se listó.

¿Copiar de todos modos? Los archivos que no quepan fallarán.</translation>
    </message>
    <message>
        <source>Card Space</source>
        <translation>Espacio de la tarjeta</translation>
    </message>
    <message>
        <source>Copy Anyway</source>
        <translation>Copiar igualmente</translation>
    </message>
    <message numerus="yes">
        <source>Delete the %n selected entries, folders with everything inside them?

This cannot be undone.</source>
        <translation>
            <numerusform>¿Eliminar el %n elemento seleccionado, las carpetas con todo su contenido?

Esto no se puede deshacer.</numerusform>
            <numerusform>¿Eliminar los %n elementos seleccionados, las carpetas con todo su contenido?

Esto no se puede deshacer.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete the %n selected entries?

This cannot be undone.</source>
        <translation>
            <numerusform>¿Eliminar el %n elemento seleccionado?

Esto no se puede deshacer.</numerusform>
            <numerusform>¿Eliminar los %n elementos seleccionados?

Esto no se puede deshacer.</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete &apos;%1&apos; and everything inside it?

This cannot be undone.</source>
        <translation>¿Eliminar &apos;%1&apos; y todo su contenido?

Esto no se puede deshacer.</translation>
    </message>
    <message>
        <source>Delete &apos;%1&apos;?

This cannot be undone.</source>
        <translation>¿Eliminar &apos;%1&apos;?

Esto no se puede deshacer.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has been changed since it was copied from the card.

Upload it to &apos;%2&apos;, in place of the file on the card?</source>
        <translation>&apos;%1&apos; ha cambiado desde que se copió de la tarjeta.

¿Subirlo a &apos;%2&apos;, en lugar del archivo de la tarjeta?</translation>
    </message>
    <message>
        <source>File Changed</source>
        <translation>Archivo cambiado</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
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
        <translation>Leyendo %1…</translation>
    </message>
    <message numerus="yes">
        <source>File %1 of %n</source>
        <translation>
            <numerusform>Archivo %1 de %n</numerusform>
            <numerusform>Archivo %1 de %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 file</source>
        <translation>
            <numerusform>%1 archivo</numerusform>
            <numerusform>%1 archivos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 files</source>
        <translation>
            <numerusform>%1 archivo</numerusform>
            <numerusform>%1 archivos</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2 bytes found so far</source>
        <translation>%1, %2 bytes encontrados hasta ahora</translation>
    </message>
    <message>
        <source>%1 of %2 bytes</source>
        <translation>%1 de %2 bytes</translation>
    </message>
    <message>
        <source>Time left: %1</source>
        <translation>Tiempo restante: %1</translation>
    </message>
</context>
<context>
    <name>RunReport</name>
    <message>
        <source>Done.</source>
        <translation>Terminado.</translation>
    </message>
    <message>
        <source>Done. %1 of %2 failed: %3</source>
        <translation>Terminado. %1 de %2 fallidos: %3</translation>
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
        <translation>no se pudo crear en el PC</translation>
    </message>
    <message>
        <source>could not be opened on the PC</source>
        <translation>no se pudo abrir en el PC</translation>
    </message>
    <message>
        <source>could not be written on the PC</source>
        <translation>no se pudo escribir en el PC</translation>
    </message>
    <message>
        <source>could not be read on the PC</source>
        <translation>no se pudo leer en el PC</translation>
    </message>
    <message>
        <source>changed on the PC while it was being sent</source>
        <translation>cambió en el PC mientras se enviaba</translation>
    </message>
    <message>
        <source>could not be started: its name, path or size is not usable</source>
        <translation>no se pudo empezar: su nombre, ruta o tamaño no son válidos</translation>
    </message>
    <message>
        <source>was refused by the handheld</source>
        <translation>fue rechazado por la consola</translation>
    </message>
    <message>
        <source>failed on the handheld</source>
        <translation>falló en la consola</translation>
    </message>
    <message>
        <source>got an unexpected answer from the handheld</source>
        <translation>recibió una respuesta inesperada de la consola</translation>
    </message>
    <message>
        <source>got no answer from the handheld</source>
        <translation>no recibió respuesta de la consola</translation>
    </message>
    <message>
        <source>did not finish: the handheld was disconnected</source>
        <translation>no terminó: la consola se desconectó</translation>
    </message>
    <message>
        <source>was not copied: a folder of that name is in the way</source>
        <translation>no se copió: ya existe una carpeta con ese nombre</translation>
    </message>
    <message>
        <source>was not copied: a file of that name is in the way</source>
        <translation>no se copió: ya existe un archivo con ese nombre</translation>
    </message>
    <message>
        <source>could not be made as a folder on the PC</source>
        <translation>no se pudo crear como carpeta en el PC</translation>
    </message>
    <message>
        <source>was not deleted: its contents could not all be listed</source>
        <translation>no se eliminó: no se pudo listar todo su contenido</translation>
    </message>
    <message>
        <source>was not copied: Windows cannot hold that name (a device name such as CON, NUL, COM1 or LPT1, or a dot or space at its end)</source>
        <translation>no se copió: Windows no admite ese nombre (un nombre de dispositivo como CON, NUL, COM1 o LPT1, o un punto o espacio al final)</translation>
    </message>
    <message>
        <source>; %1 may be incomplete on the card: delete it or copy it again</source>
        <translation>; %1 puede estar incompleto en la tarjeta: elimínelo o cópielo de nuevo</translation>
    </message>
    <message>
        <source>&apos;%1&apos; %2</source>
        <extracomment>A failed entry: its name, then why it failed (&quot;could not be written on the PC&quot;).</extracomment>
        <translation>&apos;%1&apos; %2</translation>
    </message>
    <message>
        <source>its name is longer than the card&apos;s %1 characters</source>
        <translation>su nombre supera los %1 caracteres de la tarjeta</translation>
    </message>
    <message>
        <source>its name holds a character the card cannot hold</source>
        <translation>su nombre contiene un carácter que la tarjeta no admite</translation>
    </message>
    <message>
        <source>it is a link, which is never followed or copied</source>
        <translation>es un enlace, y los enlaces nunca se siguen ni se copian</translation>
    </message>
    <message>
        <source>its name cannot be a name on the PC</source>
        <translation>su nombre no es válido en el PC</translation>
    </message>
    <message>
        <source>its name is &quot;.&quot;, &quot;..&quot; or a path, not one name</source>
        <translation>su nombre es «.», «..» o una ruta, no un solo nombre</translation>
    </message>
</context>
<context>
    <name>TransferProgressDialog</name>
    <message>
        <source>Failed transfers</source>
        <translation>Transferencias fallidas</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Origen</translation>
    </message>
    <message>
        <source>Dest</source>
        <translation>Destino</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Reason for failure</source>
        <translation>Motivo del fallo</translation>
    </message>
    <message>
        <source>File Operation</source>
        <translation>Operación de archivos</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>De:</translation>
    </message>
    <message>
        <source>Progress of the file</source>
        <translation>Progreso del archivo</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Segundo plano</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>A:</translation>
    </message>
    <message>
        <source>Remaining in queue: </source>
        <translation>En cola: </translation>
    </message>
    <message>
        <source>Failed Transfers</source>
        <translation>Transferencias fallidas</translation>
    </message>
    <message>
        <source>Speed: </source>
        <translation>Velocidad: </translation>
    </message>
    <message>
        <source>Block size:</source>
        <translation>Tamaño de bloque:</translation>
    </message>
    <message>
        <source>Speed: %1Kb/sec</source>
        <translation>Velocidad: %1 KB/s</translation>
    </message>
    <message>
        <source>Block Size: %1Kb</source>
        <translation>Tamaño de bloque: %1 KB</translation>
    </message>
    <message>
        <source>From: %1%2</source>
        <translation>De: %1%2</translation>
    </message>
    <message>
        <source>To: %1%2</source>
        <translation>A: %1%2</translation>
    </message>
    <message>
        <source>Remaining in queue: %1</source>
        <translation>En cola: %1</translation>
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
        <translation>Quillmere en una consola GP32 simulada cuya tarjeta es una carpeta de este PC.</translation>
    </message>
    <message>
        <source>File manager for the GP32 handheld, over its USB lead.</source>
        <translation>Gestor de archivos para la consola GP32, por su cable USB.</translation>
    </message>
    <message>
        <source>Record every packet and link event in FILE (appended to).</source>
        <translation>Registra cada paquete y suceso del enlace en FILE (añadiendo al final).</translation>
    </message>
    <message>
        <source>Log data packets whole; without it they show only their first %1 bytes.</source>
        <translation>Registra los paquetes de datos enteros; sin esta opción, solo sus primeros %1 bytes.</translation>
    </message>
    <message>
        <source>Speak the language CODE (%1 or en) whatever the desktop&apos;s.</source>
        <translation>Usa el idioma CODE (%1 o en), sea cual sea el del escritorio.</translation>
    </message>
</context>
</TS>
