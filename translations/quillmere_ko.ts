<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>CardFolder</name>
    <message>
        <source>%1 k of %2 k free</source>
        <translation>여유 공간 %1 k / %2 k</translation>
    </message>
</context>
<context>
    <name>CliArguments</name>
    <message>
        <source>no command given</source>
        <translation>명령을 지정하지 않았습니다</translation>
    </message>
    <message>
        <source>--wait takes a number of seconds</source>
        <translation>--wait에는 초 단위 숫자가 필요합니다</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>알 수 없는 명령 &apos;%1&apos;</translation>
    </message>
    <message>
        <source>wrong number of arguments for %1</source>
        <translation>%1의 인수 개수가 잘못되었습니다</translation>
    </message>
    <message>
        <source>%1 does not take %2</source>
        <translation>%1에는 %2을(를) 사용할 수 없습니다</translation>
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
        <translation>사용법: quillmere-cli [--wait SECONDS] [--quiet] [--demo] [--log-link FILE [--log-file-data]]
                      COMMAND [OPTIONS] ARGUMENTS

  ls [-l] [--json] [CARDPATH]     카드 폴더의 목록 표시
  get [-r] [--force] CARDPATH... PCDIR
                                  파일 다운로드 (폴더는 -r 사용)
  put [-r] [--force] PCPATH... CARDDIR
                                  파일 업로드 (폴더는 -r 사용)
  mkdir CARDPATH                  카드 폴더 만들기
  rm [-r] CARDPATH...             파일 삭제 (폴더는 -r 사용)
  backup [--force] PCDIR          카드 전체를 폴더 구조 그대로 PCDIR에 백업
  info [--json]                   BIOS 버전, 기기 ID, 카드 ID
  df                              카드 공간
  report                          질문과 함께 보낼 문제 보고서

카드 경로는 창에 표시되는 형식으로 씁니다(gp:\GPMM\SONG.MP3). \와 /
모두 구분자로 쓸 수 있으며 gp:는 생략할 수 있습니다. --force가 없으면
PC에 이미 있는 파일을 덮어쓰지 않습니다. --wait SECONDS는 게임기를 그
시간만큼 기다립니다(기본값 %1초). --quiet는 진행 상황을 표시하지 않습니다.
--demo는 quillmere-demo의 가상 게임기에서 작업합니다. --log-link FILE은
모든 패킷과 연결 이벤트를 FILE에 기록하며, --log-file-data를 지정하지
않으면 데이터 패킷은 %2바이트까지만 기록됩니다. --version은 버전을,
--help는 이 도움말을 표시합니다. --lang CODE는 데스크톱 언어와 관계없이
%3, en 중 지정한 언어를 사용합니다.
종료 상태: %4 모두 완료, %5 일부 항목 실패, %6 잘못된 사용법, %7 게임기 없음.
</translation>
    </message>
</context>
<context>
    <name>CliRun</name>
    <message>
        <source>%1 is a folder: use -r to copy folders</source>
        <translation>%1은(는) 폴더입니다. 폴더를 복사하려면 -r을 사용하십시오</translation>
    </message>
    <message>
        <source>&apos;%1&apos; could not be made as a folder on the PC</source>
        <translation>PC에 &apos;%1&apos; 폴더를 만들 수 없습니다</translation>
    </message>
    <message>
        <source>%1 was left out: its name cannot be used as a file name</source>
        <translation>%1을(를) 제외했습니다. 이 이름은 파일 이름으로 사용할 수 없습니다</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is already in &apos;%2&apos;: skipped (--force replaces it)</source>
        <translation>&apos;%1&apos;이(가) &apos;%2&apos;에 이미 있어 건너뛰었습니다(--force를 사용하면 바꿉니다)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; was not copied: Windows cannot hold that name</source>
        <translation>&apos;%1&apos;을(를) 복사하지 않았습니다. Windows에서 사용할 수 없는 이름입니다</translation>
    </message>
    <message>
        <source>%1 is not a folder on the card</source>
        <translation>%1은(는) 카드의 폴더가 아닙니다</translation>
    </message>
    <message>
        <source>%1 is the name of a folder on the card</source>
        <translation>%1은(는) 카드에 있는 폴더의 이름입니다</translation>
    </message>
    <message>
        <source>%1 is already on the card: skipped (--force replaces it)</source>
        <translation>%1이(가) 카드에 이미 있어 건너뛰었습니다(--force를 사용하면 바꿉니다)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; was left out: %2</source>
        <translation>&apos;%1&apos;을(를) 제외했습니다: %2</translation>
    </message>
    <message>
        <source>%1 is the name of a file on the card</source>
        <translation>%1은(는) 카드에 있는 파일의 이름입니다</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not on the PC</source>
        <translation>PC에 &apos;%1&apos;이(가) 없습니다</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is a folder: use -r to copy folders</source>
        <translation>&apos;%1&apos;은(는) 폴더입니다. 폴더를 복사하려면 -r을 사용하십시오</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has no name to give a card folder</source>
        <translation>&apos;%1&apos;에는 카드 폴더에 붙일 이름이 없습니다</translation>
    </message>
    <message>
        <source>&apos;%1&apos; could not be read completely on the PC</source>
        <translation>PC에서 &apos;%1&apos;을(를) 끝까지 읽을 수 없습니다</translation>
    </message>
    <message>
        <source>%1 is already on the card</source>
        <translation>%1이(가) 카드에 이미 있습니다</translation>
    </message>
    <message>
        <source>%1 was not made: the handheld could not make it</source>
        <translation>%1을(를) 만들지 못했습니다. 게임기가 만들 수 없었습니다</translation>
    </message>
    <message>
        <source>%1 is a folder: use -r to delete folders</source>
        <translation>%1은(는) 폴더입니다. 폴더를 삭제하려면 -r을 사용하십시오</translation>
    </message>
    <message>
        <source>%1 was not deleted: its contents could not all be listed</source>
        <translation>%1을(를) 삭제하지 않았습니다. 내용 목록을 모두 읽을 수 없었습니다</translation>
    </message>
    <message>
        <source>%1 is still on the card: the handheld did not delete it</source>
        <translation>%1이(가) 아직 카드에 있습니다. 게임기가 삭제하지 않았습니다</translation>
    </message>
    <message>
        <source>the handheld&apos;s information: got no answer from the handheld</source>
        <translation>게임기 정보: 게임기가 응답하지 않았습니다</translation>
    </message>
    <message>
        <source>the handheld&apos;s information: the handheld was disconnected</source>
        <translation>게임기 정보: 게임기 연결이 끊어졌습니다</translation>
    </message>
    <message>
        <source>the card&apos;s space: the handheld did not tell it</source>
        <translation>카드 공간: 게임기가 알려 주지 않았습니다</translation>
    </message>
    <message>
        <source>done</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>%1 남음</translation>
    </message>
    <message>
        <source>--:-- left</source>
        <translation>--:-- 남음</translation>
    </message>
    <message>
        <source>%1  %2 of %3 bytes  %4 kB/s  %5</source>
        <translation>%1  %3바이트 중 %2바이트  %4 KB/s  %5</translation>
    </message>
    <message>
        <source>&apos;%1&apos; climbs above the card&apos;s root</source>
        <translation>&apos;%1&apos;은(는) 카드의 루트보다 위를 가리킵니다</translation>
    </message>
    <message>
        <source>%1 cannot take the card&apos;s root</source>
        <translation>%1은(는) 카드의 루트를 대상으로 할 수 없습니다</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a folder on the PC</source>
        <translation>&apos;%1&apos;은(는) PC의 폴더가 아닙니다</translation>
    </message>
    <message>
        <source>no GP32 handheld found (waited %1 s)</source>
        <translation>GP32 게임기를 찾을 수 없습니다(%1초 동안 기다림)</translation>
    </message>
    <message>
        <source>%1 could not be listed: the handheld did not finish its listing</source>
        <translation>%1의 목록을 표시할 수 없습니다. 게임기가 목록을 끝까지 보내지 않았습니다</translation>
    </message>
    <message>
        <source>%1 is not on the card</source>
        <translation>카드에 %1이(가) 없습니다</translation>
    </message>
    <message>
        <source>&apos;%1&apos; was left out: &apos;%2&apos; of this command goes to %3 already</source>
        <translation>&apos;%1&apos;을(를) 제외했습니다: 이 명령의 &apos;%2&apos;이(가) 이미 %3에 복사됩니다</translation>
    </message>
</context>
<context>
    <name>DemoCard</name>
    <message>
        <source>Quillmere demo</source>
        <translation>Quillmere 데모</translation>
    </message>
    <message>
        <source>The demo card could not be made in %1.</source>
        <translation>%1에 데모 카드를 만들 수 없습니다.</translation>
    </message>
    <message>
        <source>the demo card could not be made in %1.</source>
        <translation>%1에 데모 카드를 만들 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>FolderListModel</name>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>크기</translation>
    </message>
</context>
<context>
    <name>HandheldAccess</name>
    <message>
        <source>Allow access to this handheld…</source>
        <translation>이 게임기에 대한 접근 허용…</translation>
    </message>
    <message>
        <source>Allow access to this handheld</source>
        <translation>이 게임기에 대한 접근 허용</translation>
    </message>
    <message>
        <source>&lt;p&gt;Windows lets Quillmere open the handheld %1 once the WinUSB driver is installed for it. Zadig installs it:&lt;/p&gt;&lt;p&gt;%2&lt;/p&gt;</source>
        <translation>&lt;p&gt;WinUSB 드라이버를 설치하면 Windows에서 Quillmere가 게임기 %1을(를) 열 수 있습니다. Zadig로 설치하는 방법은 다음과 같습니다:&lt;/p&gt;&lt;p&gt;%2&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Access to the handheld %1 allowed: it comes up in a moment (unplug and replug it if it does not).</source>
        <translation>게임기 %1에 대한 접근을 허용했습니다. 잠시 후 연결됩니다(연결되지 않으면 케이블을 뽑았다가 다시 꽂으십시오).</translation>
    </message>
    <message>
        <source>pkexec is not installed, so Quillmere cannot ask for the administrator&apos;s password.</source>
        <translation>pkexec가 설치되어 있지 않아 Quillmere가 관리자 암호를 요청할 수 없습니다.</translation>
    </message>
    <message>
        <source>The administrator&apos;s permission was refused.</source>
        <translation>관리자 권한 요청이 거부되었습니다.</translation>
    </message>
    <message>
        <source>Writing the rule or reloading udev failed.</source>
        <translation>규칙을 쓰거나 udev를 다시 로드하지 못했습니다.</translation>
    </message>
    <message>
        <source>&lt;p&gt;%1 To give your user the handheld %2, run these commands in a terminal:&lt;/p&gt;&lt;pre&gt;%3&lt;/pre&gt;</source>
        <translation>&lt;p&gt;%1 현재 사용자가 게임기 %2을(를) 사용할 수 있게 하려면 터미널에서 다음 명령을 실행하십시오:&lt;/p&gt;&lt;pre&gt;%3&lt;/pre&gt;</translation>
    </message>
</context>
<context>
    <name>HandheldInfoDialog</name>
    <message>
        <source>Retrieving...</source>
        <translation>가져오는 중...</translation>
    </message>
    <message>
        <source>No answer from the handheld</source>
        <translation>게임기가 응답하지 않습니다</translation>
    </message>
    <message>
        <source>The handheld was disconnected</source>
        <translation>게임기 연결이 끊어졌습니다</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>BIOS Version:</source>
        <translation>BIOS 버전:</translation>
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
        <translation>1. https://zadig.akeo.ie 에서 Zadig를 다운로드하여 실행하고, 변경을 허용하십시오.</translation>
    </message>
    <message>
        <source>2. With the handheld plugged in and switched on, choose Options &gt; List All Devices.</source>
        <translation>2. 게임기를 연결하고 전원을 켠 상태에서 Options &gt; List All Devices를 선택하십시오.</translation>
    </message>
    <message>
        <source>3. In the list, choose the device whose USB ID reads %1 %2.</source>
        <translation>3. 목록에서 USB ID가 %1 %2인 장치를 선택하십시오.</translation>
    </message>
    <message>
        <source>4. Choose WinUSB as the driver to the right of the arrow.</source>
        <translation>4. 화살표 오른쪽의 드라이버로 WinUSB를 선택하십시오.</translation>
    </message>
    <message>
        <source>5. Click Install Driver (Replace Driver if another one is bound) and wait until it is done.</source>
        <translation>5. Install Driver(다른 드라이버가 연결되어 있으면 Replace Driver)를 클릭하고 완료될 때까지 기다리십시오.</translation>
    </message>
    <message>
        <source>6. Unplug the handheld and plug it in again: Quillmere shows &quot;Connected&quot;.</source>
        <translation>6. 게임기를 뽑았다가 다시 꽂으십시오. Quillmere에 &quot;연결됨&quot;이 표시됩니다.</translation>
    </message>
</context>
<context>
    <name>HelpMenu</name>
    <message>
        <source>&amp;Help</source>
        <translation>도움말(&amp;H)</translation>
    </message>
    <message>
        <source>Record Link Log…</source>
        <translation>연결 로그 기록…</translation>
    </message>
    <message>
        <source>Copy Problem Report</source>
        <translation>문제 보고서 복사</translation>
    </message>
    <message>
        <source>About Quillmere</source>
        <translation>Quillmere 정보</translation>
    </message>
    <message>
        <source>Record Link Log</source>
        <translation>연결 로그 기록</translation>
    </message>
    <message>
        <source>The problem report is on the clipboard, ready to paste into a message. It names no PC folder but those the panes show and holds no file contents.

Save it to a file as well?</source>
        <translation>문제 보고서를 클립보드에 복사했으므로 메시지에 바로 붙여 넣을 수 있습니다. 보고서에는 창에 표시된 PC 폴더 외에는 PC 폴더 이름이 들어 있지 않으며 파일 내용도 들어 있지 않습니다.

파일로도 저장하시겠습니까?</translation>
    </message>
    <message>
        <source>Save Problem Report</source>
        <translation>문제 보고서 저장</translation>
    </message>
    <message>
        <source>The report could not be saved to %1: %2</source>
        <translation>보고서를 %1에 저장할 수 없습니다: %2</translation>
    </message>
    <message>
        <source>Quillmere: a file manager for the GP32 handheld.

%1

%2
%3</source>
        <translation>Quillmere: GP32 휴대용 게임기용 파일 관리자입니다.

%1

%2
%3</translation>
    </message>
</context>
<context>
    <name>LinkFailureText</name>
    <message>
        <source>no permission to open the handheld %1:%2 (USB bus %3, device %4): give your user access to it (in Quillmere, File, Allow access to this handheld; or see the README)</source>
        <translation>게임기(%1:%2, USB 버스 %3, 장치 %4)를 열 권한이 없습니다. 현재 사용자에게 접근 권한을 주십시오(Quillmere의 파일 메뉴에서 &apos;이 게임기에 대한 접근 허용&apos;을 선택하거나 README를 참조하십시오)</translation>
    </message>
    <message>
        <source>the handheld %1:%2 (USB bus %3, device %4) has no WinUSB driver: install it with Zadig (in Quillmere, File, Allow access to this handheld; or see the README)</source>
        <translation>게임기 %1:%2(USB 버스 %3, 장치 %4)에 WinUSB 드라이버가 없습니다. Zadig로 설치하십시오(Quillmere의 파일 메뉴에서 &apos;이 게임기에 대한 접근 허용&apos;을 선택하거나 README를 참조하십시오)</translation>
    </message>
    <message>
        <source>SendData: GP32 is not connected</source>
        <translation>SendData: GP32가 연결되어 있지 않습니다</translation>
    </message>
    <message>
        <source>couldn&apos;t open pipe for read</source>
        <translation>읽기용 파이프를 열 수 없습니다</translation>
    </message>
    <message>
        <source>couldn&apos;t open pipe for write</source>
        <translation>쓰기용 파이프를 열 수 없습니다</translation>
    </message>
    <message>
        <source>ASync Read Error</source>
        <translation>비동기 읽기 오류</translation>
    </message>
    <message>
        <source>SendData: WriteASync failure</source>
        <translation>SendData: WriteASync 실패</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>A transfer is already taking place. Please wait until the transfer is completed. </source>
        <translation>이미 전송이 진행 중입니다. 전송이 완료될 때까지 기다리십시오. </translation>
    </message>
    <message>
        <source>The handheld stopped answering: the card folder is not listed in full</source>
        <translation>게임기가 응답을 멈췄습니다. 카드 폴더 목록이 완전하지 않습니다</translation>
    </message>
    <message>
        <source>The handheld stopped answering: the card&apos;s free space is not known</source>
        <translation>게임기가 응답을 멈췄습니다. 카드의 여유 공간을 알 수 없습니다</translation>
    </message>
    <message>
        <source>There is currently no available connection to use. Ensure the lead is firmly plugged in and that the drivers are installed.</source>
        <translation>현재 사용할 수 있는 연결이 없습니다. 케이블이 단단히 꽂혀 있고 드라이버가 설치되어 있는지 확인하십시오.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>파일(&amp;F)</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>새로 고침</translation>
    </message>
    <message>
        <source>View</source>
        <translation>보기</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>편집</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>이동</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>새 폴더</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Transfer status</source>
        <translation>전송 상태</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>연결</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>경고</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>연결됨</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>연결 끊김</translation>
    </message>
    <message>
        <source>Directory Name</source>
        <translation>폴더 이름</translation>
    </message>
    <message>
        <source>Enter directory/folder name to create:</source>
        <translation>만들 폴더 이름을 입력하십시오:</translation>
    </message>
    <message>
        <source>The folder &apos;%1&apos; could not be made: %2</source>
        <translation>&apos;%1&apos; 폴더를 만들 수 없습니다: %2</translation>
    </message>
    <message>
        <source>something of that name is there</source>
        <translation>같은 이름의 항목이 이미 있습니다</translation>
    </message>
    <message>
        <source>Could not delete %1</source>
        <translation>%1을(를) 삭제할 수 없습니다</translation>
    </message>
    <message>
        <source>Transferring &apos;%1&apos; to &apos;%2&apos; (%3 bytes left, of %4 bytes total) (%5 left in queue)</source>
        <translation>&apos;%1&apos;을(를) &apos;%2&apos;(으)로 전송하는 중 (전체 %4바이트 중 %3바이트 남음) (대기열에 %5개 남음)</translation>
    </message>
    <message numerus="yes">
        <source>%n failed - %1</source>
        <translation>
            <numerusform>%n개 실패 - %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Copying %n dropped entries into &apos;%1&apos;</source>
        <translation>
            <numerusform>놓은 항목 %n개를 &apos;%1&apos;에 복사하는 중</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Copied %1 of %n dropped entries into &apos;%2&apos;.</source>
        <translation>
            <numerusform>놓은 항목 %n개 중 %1개를 &apos;%2&apos;에 복사했습니다.</numerusform>
        </translation>
    </message>
    <message>
        <source> Not copied: </source>
        <translation> 복사하지 못한 항목: </translation>
    </message>
    <message>
        <source>PC Places</source>
        <translation>PC 위치</translation>
    </message>
    <message>
        <source>Show Transfers</source>
        <translation>전송 표시</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>끝내기</translation>
    </message>
    <message>
        <source>No program could be started to open &apos;%1&apos;</source>
        <translation>&apos;%1&apos;을(를) 열 프로그램을 시작할 수 없습니다</translation>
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
        <translation>카드 파일</translation>
    </message>
    <message>
        <source>Card folder</source>
        <translation>카드 폴더</translation>
    </message>
    <message>
        <source>Card space</source>
        <translation>카드 공간</translation>
    </message>
    <message>
        <source>Handheld</source>
        <translation>게임기</translation>
    </message>
    <message>
        <source>Card root folder</source>
        <translation>카드 루트 폴더</translation>
    </message>
    <message>
        <source>Up one card folder</source>
        <translation>상위 카드 폴더로</translation>
    </message>
    <message>
        <source>PC files</source>
        <translation>PC 파일</translation>
    </message>
    <message>
        <source>PC folder</source>
        <translation>PC 폴더</translation>
    </message>
    <message>
        <source>PC space</source>
        <translation>PC 공간</translation>
    </message>
    <message>
        <source>PC places</source>
        <translation>PC 위치</translation>
    </message>
    <message>
        <source>PC root folder</source>
        <translation>PC 루트 폴더</translation>
    </message>
    <message>
        <source>Up one PC folder</source>
        <translation>상위 PC 폴더로</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>백스페이스</translation>
    </message>
</context>
<context>
    <name>PaneFolder</name>
    <message>
        <source>&lt; DIR &gt;</source>
        <translation>&lt; 폴더 &gt;</translation>
    </message>
</context>
<context>
    <name>PcCopy</name>
    <message>
        <source>already there</source>
        <translation>이미 있습니다</translation>
    </message>
    <message>
        <source>a folder cannot be copied into itself</source>
        <translation>폴더를 자기 자신 안으로 복사할 수 없습니다</translation>
    </message>
    <message>
        <source>a link to a folder, left out</source>
        <translation>폴더에 대한 링크이므로 제외했습니다</translation>
    </message>
    <message>
        <source>could not be read or written</source>
        <translation>읽거나 쓸 수 없습니다</translation>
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
        <translation>여유 공간 %1 k / %2</translation>
    </message>
</context>
<context>
    <name>PcPlaces</name>
    <message>
        <source>Removable Disk %1</source>
        <translation>이동식 디스크 %1</translation>
    </message>
    <message>
        <source>CD Drive %1</source>
        <translation>CD 드라이브 %1</translation>
    </message>
    <message>
        <source>Network Drive %1</source>
        <translation>네트워크 드라이브 %1</translation>
    </message>
    <message>
        <source>Local Disk %1</source>
        <translation>로컬 디스크 %1</translation>
    </message>
</context>
<context>
    <name>ProgramInfo</name>
    <message>
        <source>The link log could not be written to %1: %2</source>
        <translation>연결 로그를 %1에 쓸 수 없습니다: %2</translation>
    </message>
    <message>
        <source>simulated handheld (no USB)</source>
        <translation>가상 게임기(USB 없음)</translation>
    </message>
    <message>
        <source>Qt %1 (built with %2)</source>
        <translation>Qt %1(빌드 시 버전 %2)</translation>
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
        <translation>%1바이트</translation>
    </message>
    <message>
        <source>&apos;%1&apos; already exists in &apos;%2&apos;.

Replace the existing file (%3)
with the one being copied (%4)?</source>
        <translation>&apos;%2&apos;에 &apos;%1&apos;이(가) 이미 있습니다.

기존 파일(%3)을
복사 중인 파일(%4)로 바꾸시겠습니까?</translation>
    </message>
    <message>
        <source>Two of the entries being copied would both be &apos;%1&apos; in &apos;%2&apos;%3.

Replace &apos;%4&apos; (%5)
with &apos;%6&apos; (%7)?</source>
        <translation>복사 중인 항목 중 두 개가 &apos;%2&apos;에서 모두 &apos;%1&apos;이(가) 됩니다%3.

&apos;%4&apos;(%5) 항목을
&apos;%6&apos;(%7) 항목으로 바꾸시겠습니까?</translation>
    </message>
    <message>
        <source> (the card does not tell upper from lower case)</source>
        <translation> (카드는 대문자와 소문자를 구분하지 않습니다)</translation>
    </message>
    <message>
        <source>Replace File</source>
        <translation>파일 바꾸기</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>바꾸기</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>건너뛰기</translation>
    </message>
    <message>
        <source>Replace All</source>
        <translation>모두 바꾸기</translation>
    </message>
    <message>
        <source>Skip All</source>
        <translation>모두 건너뛰기</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message numerus="yes">
        <source>These %n entries cannot be copied; the details list them.

Copy the rest without them?</source>
        <translation>
            <numerusform>항목 %n개를 복사할 수 없습니다. 자세한 내용에 목록이 있습니다.

이 항목들을 제외하고 나머지를 복사하시겠습니까?</numerusform>
        </translation>
    </message>
    <message>
        <source>This entry cannot be copied:

%1

Copy the rest without it?</source>
        <translation>다음 항목을 복사할 수 없습니다:

%1

이 항목을 제외하고 나머지를 복사하시겠습니까?</translation>
    </message>
    <message numerus="yes">
        <source>These entries cannot be copied:

%1

Copy the rest without them?</source>
        <translation>
            <numerusform>다음 항목들을 복사할 수 없습니다:

%1

이 항목들을 제외하고 나머지를 복사하시겠습니까?</numerusform>
        </translation>
    </message>
    <message>
        <source>Entries Left Out</source>
        <translation>제외된 항목</translation>
    </message>
    <message>
        <source>Copy the Rest</source>
        <translation>나머지 복사</translation>
    </message>
    <message>
        <source>The copy needs %1, but the card had only %2 free when it was last listed.

Copy anyway? The files that do not fit will fail.</source>
        <translation>복사하려면 %1이(가) 필요하지만, 마지막으로 목록을 읽었을 때 카드의 여유 공간은 %2뿐이었습니다.

그래도 복사하시겠습니까? 공간이 부족하여 들어가지 않는 파일은 복사에 실패합니다.</translation>
    </message>
    <message>
        <source>Card Space</source>
        <translation>카드 공간</translation>
    </message>
    <message>
        <source>Copy Anyway</source>
        <translation>그래도 복사</translation>
    </message>
    <message numerus="yes">
        <source>Delete the %n selected entries, folders with everything inside them?

This cannot be undone.</source>
        <translation>
            <numerusform>선택한 항목 %n개를 삭제하시겠습니까? 폴더는 그 안의 내용도 모두 삭제됩니다.

이 작업은 되돌릴 수 없습니다.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete the %n selected entries?

This cannot be undone.</source>
        <translation>
            <numerusform>선택한 항목 %n개를 삭제하시겠습니까?

이 작업은 되돌릴 수 없습니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete &apos;%1&apos; and everything inside it?

This cannot be undone.</source>
        <translation>&apos;%1&apos;과(와) 그 안의 모든 내용을 삭제하시겠습니까?

이 작업은 되돌릴 수 없습니다.</translation>
    </message>
    <message>
        <source>Delete &apos;%1&apos;?

This cannot be undone.</source>
        <translation>&apos;%1&apos;을(를) 삭제하시겠습니까?

이 작업은 되돌릴 수 없습니다.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has been changed since it was copied from the card.

Upload it to &apos;%2&apos;, in place of the file on the card?</source>
        <translation>&apos;%1&apos;이(가) 카드에서 복사된 후 변경되었습니다.

카드에 있는 파일 대신 이 파일을 &apos;%2&apos;에 업로드하시겠습니까?</translation>
    </message>
    <message>
        <source>File Changed</source>
        <translation>파일 변경됨</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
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
        <translation>%1 읽는 중…</translation>
    </message>
    <message numerus="yes">
        <source>File %1 of %n</source>
        <translation>
            <numerusform>파일 %n개 중 %1번째</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 file</source>
        <translation>
            <numerusform>파일 %1개</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 files</source>
        <translation>
            <numerusform>파일 %1개</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2 bytes found so far</source>
        <translation>지금까지 %1, %2바이트를 찾았습니다</translation>
    </message>
    <message>
        <source>%1 of %2 bytes</source>
        <translation>%2바이트 중 %1바이트</translation>
    </message>
    <message>
        <source>Time left: %1</source>
        <translation>남은 시간: %1</translation>
    </message>
</context>
<context>
    <name>RunReport</name>
    <message>
        <source>Done.</source>
        <translation>완료했습니다.</translation>
    </message>
    <message>
        <source>Done. %1 of %2 failed: %3</source>
        <translation>완료했습니다. %2개 중 %1개가 실패했습니다. %3</translation>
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
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>could not be created on the PC</source>
        <translation>PC에서 만들 수 없습니다</translation>
    </message>
    <message>
        <source>could not be opened on the PC</source>
        <translation>PC에서 열 수 없습니다</translation>
    </message>
    <message>
        <source>could not be written on the PC</source>
        <translation>PC에 쓸 수 없습니다</translation>
    </message>
    <message>
        <source>could not be read on the PC</source>
        <translation>PC에서 읽을 수 없습니다</translation>
    </message>
    <message>
        <source>changed on the PC while it was being sent</source>
        <translation>보내는 동안 PC에서 변경되었습니다</translation>
    </message>
    <message>
        <source>could not be started: its name, path or size is not usable</source>
        <translation>시작할 수 없습니다. 이름, 경로 또는 크기를 사용할 수 없습니다</translation>
    </message>
    <message>
        <source>was refused by the handheld</source>
        <translation>게임기가 거부했습니다</translation>
    </message>
    <message>
        <source>failed on the handheld</source>
        <translation>게임기에서 실패했습니다</translation>
    </message>
    <message>
        <source>got an unexpected answer from the handheld</source>
        <translation>게임기에서 예상하지 못한 응답을 받았습니다</translation>
    </message>
    <message>
        <source>got no answer from the handheld</source>
        <translation>게임기에서 응답이 없습니다</translation>
    </message>
    <message>
        <source>did not finish: the handheld was disconnected</source>
        <translation>완료되지 않았습니다. 게임기 연결이 끊어졌습니다</translation>
    </message>
    <message>
        <source>was not copied: a folder of that name is in the way</source>
        <translation>복사하지 않았습니다. 같은 이름의 폴더가 있습니다</translation>
    </message>
    <message>
        <source>was not copied: a file of that name is in the way</source>
        <translation>복사하지 않았습니다. 같은 이름의 파일이 있습니다</translation>
    </message>
    <message>
        <source>could not be made as a folder on the PC</source>
        <translation>PC에 폴더로 만들 수 없습니다</translation>
    </message>
    <message>
        <source>was not deleted: its contents could not all be listed</source>
        <translation>삭제하지 않았습니다. 내용 목록을 모두 읽을 수 없었습니다</translation>
    </message>
    <message>
        <source>was not copied: Windows cannot hold that name (a device name such as CON, NUL, COM1 or LPT1, or a dot or space at its end)</source>
        <translation>복사하지 않았습니다. Windows에서 사용할 수 없는 이름입니다(CON, NUL, COM1, LPT1 같은 장치 이름이거나 끝에 마침표나 공백이 있음)</translation>
    </message>
    <message>
        <source>; %1 may be incomplete on the card: delete it or copy it again</source>
        <translation>; %1은(는) 카드에 불완전하게 남아 있을 수 있습니다. 삭제하거나 다시 복사하십시오</translation>
    </message>
    <message>
        <source>&apos;%1&apos; %2</source>
        <extracomment>A failed entry: its name, then why it failed (&quot;could not be written on the PC&quot;).</extracomment>
        <translation>&apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>its name is longer than the card&apos;s %1 characters</source>
        <translation>이름이 카드에서 허용하는 %1자보다 깁니다</translation>
    </message>
    <message>
        <source>its name holds a character the card cannot hold</source>
        <translation>이름에 카드에서 사용할 수 없는 문자가 있습니다</translation>
    </message>
    <message>
        <source>it is a link, which is never followed or copied</source>
        <translation>링크입니다. 링크는 따라가거나 복사하지 않습니다</translation>
    </message>
    <message>
        <source>its name cannot be a name on the PC</source>
        <translation>PC에서 사용할 수 없는 이름입니다</translation>
    </message>
    <message>
        <source>its name is &quot;.&quot;, &quot;..&quot; or a path, not one name</source>
        <translation>이름이 &quot;.&quot;, &quot;..&quot; 또는 경로이며 하나의 이름이 아닙니다</translation>
    </message>
</context>
<context>
    <name>TransferProgressDialog</name>
    <message>
        <source>Failed transfers</source>
        <translation>실패한 전송</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>원본</translation>
    </message>
    <message>
        <source>Dest</source>
        <translation>대상</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>파일 이름</translation>
    </message>
    <message>
        <source>Reason for failure</source>
        <translation>실패 이유</translation>
    </message>
    <message>
        <source>File Operation</source>
        <translation>파일 작업</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>원본:</translation>
    </message>
    <message>
        <source>Progress of the file</source>
        <translation>파일 진행률</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>중단</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>백그라운드</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>대상:</translation>
    </message>
    <message>
        <source>Remaining in queue: </source>
        <translation>대기열에 남은 항목: </translation>
    </message>
    <message>
        <source>Failed Transfers</source>
        <translation>실패한 전송</translation>
    </message>
    <message>
        <source>Speed: </source>
        <translation>속도: </translation>
    </message>
    <message>
        <source>Block size:</source>
        <translation>블록 크기:</translation>
    </message>
    <message>
        <source>Speed: %1Kb/sec</source>
        <translation>속도: %1KB/s</translation>
    </message>
    <message>
        <source>Block Size: %1Kb</source>
        <translation>블록 크기: %1KB</translation>
    </message>
    <message>
        <source>From: %1%2</source>
        <translation>원본: %1%2</translation>
    </message>
    <message>
        <source>To: %1%2</source>
        <translation>대상: %1%2</translation>
    </message>
    <message>
        <source>Remaining in queue: %1</source>
        <translation>대기열에 남은 항목: %1</translation>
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
        <translation>이 PC의 폴더를 카드로 사용하는 가상 GP32 게임기에서 실행되는 Quillmere입니다.</translation>
    </message>
    <message>
        <source>File manager for the GP32 handheld, over its USB lead.</source>
        <translation>USB 케이블로 연결하는 GP32 휴대용 게임기용 파일 관리자입니다.</translation>
    </message>
    <message>
        <source>Record every packet and link event in FILE (appended to).</source>
        <translation>모든 패킷과 연결 이벤트를 FILE에 기록합니다(기존 내용 뒤에 추가).</translation>
    </message>
    <message>
        <source>Log data packets whole; without it they show only their first %1 bytes.</source>
        <translation>데이터 패킷 전체를 기록합니다. 이 옵션이 없으면 처음 %1바이트만 기록합니다.</translation>
    </message>
    <message>
        <source>Speak the language CODE (%1 or en) whatever the desktop&apos;s.</source>
        <translation>데스크톱 언어와 관계없이 CODE 언어(%1, en)를 사용합니다.</translation>
    </message>
</context>
</TS>
