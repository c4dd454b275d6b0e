<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>CardFolder</name>
    <message>
        <source>%1 k of %2 k free</source>
        <translation>空き %1 k / %2 k</translation>
    </message>
</context>
<context>
    <name>CliArguments</name>
    <message>
        <source>no command given</source>
        <translation>コマンドが指定されていません</translation>
    </message>
    <message>
        <source>--wait takes a number of seconds</source>
        <translation>--wait には秒数を指定してください</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>&apos;%1&apos; は不明なコマンドです</translation>
    </message>
    <message>
        <source>wrong number of arguments for %1</source>
        <translation>%1 の引数の数が正しくありません</translation>
    </message>
    <message>
        <source>%1 does not take %2</source>
        <translation>%1 では %2 を使用できません</translation>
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
        <translation>使い方: quillmere-cli [--wait SECONDS] [--quiet] [--demo] [--log-link FILE [--log-file-data]]
                      COMMAND [OPTIONS] ARGUMENTS

  ls [-l] [--json] [CARDPATH]     カードのフォルダーを一覧表示します
  get [-r] [--force] CARDPATH... PCDIR
                                  ファイルをダウンロードします (フォルダーは -r)
  put [-r] [--force] PCPATH... CARDDIR
                                  ファイルをアップロードします (フォルダーは -r)
  mkdir CARDPATH                  カードにフォルダーを作成します
  rm [-r] CARDPATH...             ファイルを削除します (フォルダーは -r)
  backup [--force] PCDIR          カード全体を構成ごと PCDIR に保存します
  info [--json]                   BIOS バージョン、本体 ID、カード ID
  df                              カードの容量
  report                          質問に添えて送る問題レポート

カードのパスはウィンドウの表示どおりに書きます (gp:\GPMM\SONG.MP3)。区切りには
\ と / のどちらも使え、gp: は省略できます。--force を指定しない限り、PC 上の
ファイルは置き換えられません。
--wait SECONDS は本体をその秒数だけ待ちます (既定は %1 秒)。--quiet は進行状況を
表示しません。--demo は quillmere-demo の仮想の携帯ゲーム機で動作します。
--log-link FILE はすべてのパケットと通信イベントを FILE に記録します。
データ パケットは --log-file-data を指定しない限り %2 バイトに切り詰めます。
--version はバージョンを、--help はこのテキストを表示します。
--lang CODE はデスクトップの言語にかかわらず、%3、en のいずれかの
言語で表示します。
終了ステータス: %4 すべて完了、%5 一部の項目が失敗、%6 使い方の誤り、%7 本体なし。
</translation>
    </message>
</context>
<context>
    <name>CliRun</name>
    <message>
        <source>%1 is a folder: use -r to copy folders</source>
        <translation>%1 はフォルダーです。フォルダーをコピーするには -r を指定してください</translation>
    </message>
    <message>
        <source>&apos;%1&apos; could not be made as a folder on the PC</source>
        <translation>PC 上にフォルダー &apos;%1&apos; を作成できませんでした</translation>
    </message>
    <message>
        <source>%1 was left out: its name cannot be used as a file name</source>
        <translation>その名前はファイル名として使用できないため、%1 を除外しました</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is already in &apos;%2&apos;: skipped (--force replaces it)</source>
        <translation>&apos;%1&apos; は既に &apos;%2&apos; にあるため、スキップしました (--force を指定すると置き換えます)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; was not copied: Windows cannot hold that name</source>
        <translation>その名前は Windows で使用できないため、&apos;%1&apos; はコピーされませんでした</translation>
    </message>
    <message>
        <source>%1 is not a folder on the card</source>
        <translation>%1 はカード上のフォルダーではありません</translation>
    </message>
    <message>
        <source>%1 is the name of a folder on the card</source>
        <translation>%1 はカード上のフォルダーの名前です</translation>
    </message>
    <message>
        <source>%1 is already on the card: skipped (--force replaces it)</source>
        <translation>%1 は既にカード上にあるため、スキップしました (--force を指定すると置き換えます)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; was left out: %2</source>
        <translation>&apos;%1&apos; を除外しました。%2</translation>
    </message>
    <message>
        <source>%1 is the name of a file on the card</source>
        <translation>%1 はカード上のファイルの名前です</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not on the PC</source>
        <translation>&apos;%1&apos; は PC 上にありません</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is a folder: use -r to copy folders</source>
        <translation>&apos;%1&apos; はフォルダーです。フォルダーをコピーするには -r を指定してください</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has no name to give a card folder</source>
        <translation>&apos;%1&apos; には、カードのフォルダーに付けられる名前がありません</translation>
    </message>
    <message>
        <source>&apos;%1&apos; could not be read completely on the PC</source>
        <translation>PC 上で &apos;%1&apos; を最後まで読み取れませんでした</translation>
    </message>
    <message>
        <source>%1 is already on the card</source>
        <translation>%1 は既にカード上にあります</translation>
    </message>
    <message>
        <source>%1 was not made: the handheld could not make it</source>
        <translation>本体で作成できなかったため、%1 は作成されませんでした</translation>
    </message>
    <message>
        <source>%1 is a folder: use -r to delete folders</source>
        <translation>%1 はフォルダーです。フォルダーを削除するには -r を指定してください</translation>
    </message>
    <message>
        <source>%1 was not deleted: its contents could not all be listed</source>
        <translation>中身をすべて一覧表示できなかったため、%1 は削除されませんでした</translation>
    </message>
    <message>
        <source>%1 is still on the card: the handheld did not delete it</source>
        <translation>本体が削除しなかったため、%1 はまだカード上にあります</translation>
    </message>
    <message>
        <source>the handheld&apos;s information: got no answer from the handheld</source>
        <translation>本体から応答がなかったため、本体の情報を取得できませんでした</translation>
    </message>
    <message>
        <source>the handheld&apos;s information: the handheld was disconnected</source>
        <translation>本体が切断されたため、本体の情報を取得できませんでした</translation>
    </message>
    <message>
        <source>the card&apos;s space: the handheld did not tell it</source>
        <translation>本体から返されなかったため、カードの容量は不明です</translation>
    </message>
    <message>
        <source>done</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>残り %1</translation>
    </message>
    <message>
        <source>--:-- left</source>
        <translation>残り --:--</translation>
    </message>
    <message>
        <source>%1  %2 of %3 bytes  %4 kB/s  %5</source>
        <translation>%1  %2 / %3 バイト  %4 KB/秒  %5</translation>
    </message>
    <message>
        <source>&apos;%1&apos; climbs above the card&apos;s root</source>
        <translation>&apos;%1&apos; はカードのルートより上を指しています</translation>
    </message>
    <message>
        <source>%1 cannot take the card&apos;s root</source>
        <translation>%1 にはカードのルートを指定できません</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a folder on the PC</source>
        <translation>&apos;%1&apos; は PC 上のフォルダーではありません</translation>
    </message>
    <message>
        <source>no GP32 handheld found (waited %1 s)</source>
        <translation>GP32 本体が見つかりません (%1 秒待機しました)</translation>
    </message>
    <message>
        <source>%1 could not be listed: the handheld did not finish its listing</source>
        <translation>本体が一覧を最後まで送らなかったため、%1 を一覧表示できませんでした</translation>
    </message>
    <message>
        <source>%1 is not on the card</source>
        <translation>%1 はカード上にありません</translation>
    </message>
    <message>
        <source>&apos;%1&apos; was left out: &apos;%2&apos; of this command goes to %3 already</source>
        <translation>このコマンドの &apos;%2&apos; が既に %3 にコピーされるため、&apos;%1&apos; を除外しました</translation>
    </message>
</context>
<context>
    <name>DemoCard</name>
    <message>
        <source>Quillmere demo</source>
        <translation>Quillmere デモ</translation>
    </message>
    <message>
        <source>The demo card could not be made in %1.</source>
        <translation>%1 にデモ用のカードを作成できませんでした。</translation>
    </message>
    <message>
        <source>the demo card could not be made in %1.</source>
        <translation>%1 にデモ用のカードを作成できませんでした。</translation>
    </message>
</context>
<context>
    <name>FolderListModel</name>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
</context>
<context>
    <name>HandheldAccess</name>
    <message>
        <source>Allow access to this handheld…</source>
        <translation>この本体へのアクセスを許可…</translation>
    </message>
    <message>
        <source>Allow access to this handheld</source>
        <translation>この本体へのアクセスを許可</translation>
    </message>
    <message>
        <source>&lt;p&gt;Windows lets Quillmere open the handheld %1 once the WinUSB driver is installed for it. Zadig installs it:&lt;/p&gt;&lt;p&gt;%2&lt;/p&gt;</source>
        <translation>&lt;p&gt;本体 %1 に WinUSB ドライバーをインストールすると、Windows で Quillmere から本体を開けるようになります。ドライバーは Zadig でインストールできます:&lt;/p&gt;&lt;p&gt;%2&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Access to the handheld %1 allowed: it comes up in a moment (unplug and replug it if it does not).</source>
        <translation>本体 %1 へのアクセスを許可しました。まもなく認識されます (認識されない場合は、いったん抜いてから接続し直してください)。</translation>
    </message>
    <message>
        <source>pkexec is not installed, so Quillmere cannot ask for the administrator&apos;s password.</source>
        <translation>pkexec がインストールされていないため、Quillmere は管理者のパスワードを要求できません。</translation>
    </message>
    <message>
        <source>The administrator&apos;s permission was refused.</source>
        <translation>管理者の許可が得られませんでした。</translation>
    </message>
    <message>
        <source>Writing the rule or reloading udev failed.</source>
        <translation>ルールの書き込み、または udev の再読み込みに失敗しました。</translation>
    </message>
    <message>
        <source>&lt;p&gt;%1 To give your user the handheld %2, run these commands in a terminal:&lt;/p&gt;&lt;pre&gt;%3&lt;/pre&gt;</source>
        <translation>&lt;p&gt;%1 お使いのユーザーが本体 %2 を使えるようにするには、ターミナルで次のコマンドを実行してください:&lt;/p&gt;&lt;pre&gt;%3&lt;/pre&gt;</translation>
    </message>
</context>
<context>
    <name>HandheldInfoDialog</name>
    <message>
        <source>Retrieving...</source>
        <translation>取得しています...</translation>
    </message>
    <message>
        <source>No answer from the handheld</source>
        <translation>本体から応答がありません</translation>
    </message>
    <message>
        <source>The handheld was disconnected</source>
        <translation>本体が切断されました</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>BIOS Version:</source>
        <translation>BIOS バージョン:</translation>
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
        <translation>1. https://zadig.akeo.ie から Zadig をダウンロードして起動し、変更を許可します。</translation>
    </message>
    <message>
        <source>2. With the handheld plugged in and switched on, choose Options &gt; List All Devices.</source>
        <translation>2. 本体を接続して電源を入れた状態で、Options &gt; List All Devices を選択します。</translation>
    </message>
    <message>
        <source>3. In the list, choose the device whose USB ID reads %1 %2.</source>
        <translation>3. 一覧から、USB ID が %1 %2 のデバイスを選択します。</translation>
    </message>
    <message>
        <source>4. Choose WinUSB as the driver to the right of the arrow.</source>
        <translation>4. 矢印の右側のドライバーとして WinUSB を選択します。</translation>
    </message>
    <message>
        <source>5. Click Install Driver (Replace Driver if another one is bound) and wait until it is done.</source>
        <translation>5. Install Driver (別のドライバーが割り当てられている場合は Replace Driver) をクリックし、完了するまで待ちます。</translation>
    </message>
    <message>
        <source>6. Unplug the handheld and plug it in again: Quillmere shows &quot;Connected&quot;.</source>
        <translation>6. 本体をいったん抜いてから接続し直すと、Quillmere に &quot;接続済み&quot; と表示されます。</translation>
    </message>
</context>
<context>
    <name>HelpMenu</name>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>Record Link Log…</source>
        <translation>通信ログを記録…</translation>
    </message>
    <message>
        <source>Copy Problem Report</source>
        <translation>問題レポートをコピー</translation>
    </message>
    <message>
        <source>About Quillmere</source>
        <translation>Quillmere のバージョン情報</translation>
    </message>
    <message>
        <source>Record Link Log</source>
        <translation>通信ログの記録</translation>
    </message>
    <message>
        <source>The problem report is on the clipboard, ready to paste into a message. It names no PC folder but those the panes show and holds no file contents.

Save it to a file as well?</source>
        <translation>問題レポートをクリップボードにコピーしました。そのままメッセージに貼り付けられます。レポートに含まれる PC のフォルダー名はペインに表示されているものだけで、ファイルの内容は含まれません。

ファイルにも保存しますか?</translation>
    </message>
    <message>
        <source>Save Problem Report</source>
        <translation>問題レポートの保存</translation>
    </message>
    <message>
        <source>The report could not be saved to %1: %2</source>
        <translation>レポートを %1 に保存できませんでした: %2</translation>
    </message>
    <message>
        <source>Quillmere: a file manager for the GP32 handheld.

%1

%2
%3</source>
        <translation>Quillmere: 携帯ゲーム機 GP32 用のファイル マネージャーです。

%1

%2
%3</translation>
    </message>
</context>
<context>
    <name>LinkFailureText</name>
    <message>
        <source>no permission to open the handheld %1:%2 (USB bus %3, device %4): give your user access to it (in Quillmere, File, Allow access to this handheld; or see the README)</source>
        <translation>本体 %1:%2 (USB バス %3、デバイス %4) を開く権限がありません。お使いのユーザーにアクセスを許可してください (Quillmere の [ファイル] メニューの [この本体へのアクセスを許可]、または README を参照)</translation>
    </message>
    <message>
        <source>the handheld %1:%2 (USB bus %3, device %4) has no WinUSB driver: install it with Zadig (in Quillmere, File, Allow access to this handheld; or see the README)</source>
        <translation>本体 %1:%2 (USB バス %3、デバイス %4) に WinUSB ドライバーがありません。Zadig でインストールしてください (Quillmere の [ファイル] メニューの [この本体へのアクセスを許可]、または README を参照)</translation>
    </message>
    <message>
        <source>SendData: GP32 is not connected</source>
        <translation>SendData: GP32 が接続されていません</translation>
    </message>
    <message>
        <source>couldn&apos;t open pipe for read</source>
        <translation>読み取り用のパイプを開けませんでした</translation>
    </message>
    <message>
        <source>couldn&apos;t open pipe for write</source>
        <translation>書き込み用のパイプを開けませんでした</translation>
    </message>
    <message>
        <source>ASync Read Error</source>
        <translation>非同期読み取りエラー</translation>
    </message>
    <message>
        <source>SendData: WriteASync failure</source>
        <translation>SendData: WriteASync に失敗しました</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>A transfer is already taking place. Please wait until the transfer is completed. </source>
        <translation>既に転送を実行中です。転送が完了するまでお待ちください。</translation>
    </message>
    <message>
        <source>The handheld stopped answering: the card folder is not listed in full</source>
        <translation>本体が応答しなくなったため、カードのフォルダーの一覧は完全ではありません</translation>
    </message>
    <message>
        <source>The handheld stopped answering: the card&apos;s free space is not known</source>
        <translation>本体が応答しなくなったため、カードの空き容量は不明です</translation>
    </message>
    <message>
        <source>There is currently no available connection to use. Ensure the lead is firmly plugged in and that the drivers are installed.</source>
        <translation>現在使用できる接続がありません。ケーブルがしっかり差し込まれていること、およびドライバーがインストールされていることを確認してください。</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>View</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>移動</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>新しいフォルダー</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>Transfer status</source>
        <translation>転送の状態</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>接続</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>接続済み</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>未接続</translation>
    </message>
    <message>
        <source>Directory Name</source>
        <translation>フォルダー名</translation>
    </message>
    <message>
        <source>Enter directory/folder name to create:</source>
        <translation>作成するフォルダーの名前を入力してください:</translation>
    </message>
    <message>
        <source>The folder &apos;%1&apos; could not be made: %2</source>
        <translation>フォルダー &apos;%1&apos; を作成できませんでした: %2</translation>
    </message>
    <message>
        <source>something of that name is there</source>
        <translation>同じ名前の項目が既に存在します</translation>
    </message>
    <message>
        <source>Could not delete %1</source>
        <translation>%1 を削除できませんでした</translation>
    </message>
    <message>
        <source>Transferring &apos;%1&apos; to &apos;%2&apos; (%3 bytes left, of %4 bytes total) (%5 left in queue)</source>
        <translation>&apos;%1&apos; を &apos;%2&apos; に転送しています (残り %3 バイト / 合計 %4 バイト) (キューの残り %5)</translation>
    </message>
    <message numerus="yes">
        <source>%n failed - %1</source>
        <translation>
            <numerusform>%n 件失敗 - %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Copying %n dropped entries into &apos;%1&apos;</source>
        <translation>
            <numerusform>ドロップされた %n 個の項目を &apos;%1&apos; にコピーしています</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Copied %1 of %n dropped entries into &apos;%2&apos;.</source>
        <translation>
            <numerusform>ドロップされた %n 個の項目のうち %1 個を &apos;%2&apos; にコピーしました。</numerusform>
        </translation>
    </message>
    <message>
        <source> Not copied: </source>
        <translation>コピーされなかった項目: </translation>
    </message>
    <message>
        <source>PC Places</source>
        <translation>PC の場所</translation>
    </message>
    <message>
        <source>Show Transfers</source>
        <translation>転送を表示</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>No program could be started to open &apos;%1&apos;</source>
        <translation>&apos;%1&apos; を開くプログラムを起動できませんでした</translation>
    </message>
    <message>
        <source>; </source>
        <extracomment>Between two entries not copied.</extracomment>
        <translation>。</translation>
    </message>
</context>
<context>
    <name>Pane</name>
    <message>
        <source>Card files</source>
        <translation>カードのファイル</translation>
    </message>
    <message>
        <source>Card folder</source>
        <translation>カードのフォルダー</translation>
    </message>
    <message>
        <source>Card space</source>
        <translation>カードの空き容量</translation>
    </message>
    <message>
        <source>Handheld</source>
        <translation>GP32 本体</translation>
    </message>
    <message>
        <source>Card root folder</source>
        <translation>カードのルート フォルダー</translation>
    </message>
    <message>
        <source>Up one card folder</source>
        <translation>カードの 1 つ上のフォルダーへ</translation>
    </message>
    <message>
        <source>PC files</source>
        <translation>PC のファイル</translation>
    </message>
    <message>
        <source>PC folder</source>
        <translation>PC のフォルダー</translation>
    </message>
    <message>
        <source>PC space</source>
        <translation>PC の空き容量</translation>
    </message>
    <message>
        <source>PC places</source>
        <translation>PC の場所</translation>
    </message>
    <message>
        <source>PC root folder</source>
        <translation>PC のルート フォルダー</translation>
    </message>
    <message>
        <source>Up one PC folder</source>
        <translation>PC の 1 つ上のフォルダーへ</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>BackSpace</translation>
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
        <translation>既に存在します</translation>
    </message>
    <message>
        <source>a folder cannot be copied into itself</source>
        <translation>フォルダーをそれ自体の中にコピーすることはできません</translation>
    </message>
    <message>
        <source>a link to a folder, left out</source>
        <translation>フォルダーへのリンクのため、除外しました</translation>
    </message>
    <message>
        <source>could not be read or written</source>
        <translation>読み取りまたは書き込みができませんでした</translation>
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
        <translation>空き %1 k / %2</translation>
    </message>
</context>
<context>
    <name>PcPlaces</name>
    <message>
        <source>Removable Disk %1</source>
        <translation>リムーバブル ディスク %1</translation>
    </message>
    <message>
        <source>CD Drive %1</source>
        <translation>CD ドライブ %1</translation>
    </message>
    <message>
        <source>Network Drive %1</source>
        <translation>ネットワーク ドライブ %1</translation>
    </message>
    <message>
        <source>Local Disk %1</source>
        <translation>ローカル ディスク %1</translation>
    </message>
</context>
<context>
    <name>ProgramInfo</name>
    <message>
        <source>The link log could not be written to %1: %2</source>
        <translation>通信ログを %1 に書き込めませんでした: %2</translation>
    </message>
    <message>
        <source>simulated handheld (no USB)</source>
        <translation>仮想の携帯ゲーム機 (USB なし)</translation>
    </message>
    <message>
        <source>Qt %1 (built with %2)</source>
        <translation>Qt %1 (ビルド時 %2)</translation>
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
        <translation>%1 バイト</translation>
    </message>
    <message>
        <source>&apos;%1&apos; already exists in &apos;%2&apos;.

Replace the existing file (%3)
with the one being copied (%4)?</source>
        <translation>&apos;%1&apos; は既に &apos;%2&apos; に存在します。

既存のファイル (%3) を
コピーするファイル (%4) で置き換えますか?</translation>
    </message>
    <message>
        <source>Two of the entries being copied would both be &apos;%1&apos; in &apos;%2&apos;%3.

Replace &apos;%4&apos; (%5)
with &apos;%6&apos; (%7)?</source>
        <translation>コピーする項目のうち 2 つが、どちらも &apos;%2&apos; 内の &apos;%1&apos; になります%3。

&apos;%4&apos; (%5) を
&apos;%6&apos; (%7) で置き換えますか?</translation>
    </message>
    <message>
        <source> (the card does not tell upper from lower case)</source>
        <translation> (カードでは大文字と小文字が区別されません)</translation>
    </message>
    <message>
        <source>Replace File</source>
        <translation>ファイルの置き換え</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>置き換え</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>スキップ</translation>
    </message>
    <message>
        <source>Replace All</source>
        <translation>すべて置き換え</translation>
    </message>
    <message>
        <source>Skip All</source>
        <translation>すべてスキップ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message numerus="yes">
        <source>These %n entries cannot be copied; the details list them.

Copy the rest without them?</source>
        <translation>
            <numerusform>%n 個の項目はコピーできません。一覧は詳細に表示されています。

これらの項目を除いて、残りをコピーしますか?</numerusform>
        </translation>
    </message>
    <message>
        <source>This entry cannot be copied:

%1

Copy the rest without it?</source>
        <translation>次の項目はコピーできません:

%1

この項目を除いて、残りをコピーしますか?</translation>
    </message>
    <message numerus="yes">
        <source>These entries cannot be copied:

%1

Copy the rest without them?</source>
        <translation>
            <numerusform>次の項目はコピーできません:

%1

これらの項目を除いて、残りをコピーしますか?</numerusform>
        </translation>
    </message>
    <message>
        <source>Entries Left Out</source>
        <translation>除外される項目</translation>
    </message>
    <message>
        <source>Copy the Rest</source>
        <translation>残りをコピー</translation>
    </message>
    <message>
        <source>The copy needs %1, but the card had only %2 free when it was last listed.

Copy anyway? The files that do not fit will fail.</source>
        <translation>このコピーには %1 が必要ですが、前回一覧を取得した時点でカードの空き容量は %2 しかありませんでした。

このままコピーしますか? 入りきらないファイルはコピーに失敗します。</translation>
    </message>
    <message>
        <source>Card Space</source>
        <translation>カードの空き容量</translation>
    </message>
    <message>
        <source>Copy Anyway</source>
        <translation>このままコピー</translation>
    </message>
    <message numerus="yes">
        <source>Delete the %n selected entries, folders with everything inside them?

This cannot be undone.</source>
        <translation>
            <numerusform>選択した %n 個の項目を削除しますか? フォルダーは中身もすべて削除されます。

この操作は元に戻せません。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete the %n selected entries?

This cannot be undone.</source>
        <translation>
            <numerusform>選択した %n 個の項目を削除しますか?

この操作は元に戻せません。</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete &apos;%1&apos; and everything inside it?

This cannot be undone.</source>
        <translation>&apos;%1&apos; とその中身をすべて削除しますか?

この操作は元に戻せません。</translation>
    </message>
    <message>
        <source>Delete &apos;%1&apos;?

This cannot be undone.</source>
        <translation>&apos;%1&apos; を削除しますか?

この操作は元に戻せません。</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has been changed since it was copied from the card.

Upload it to &apos;%2&apos;, in place of the file on the card?</source>
        <translation>&apos;%1&apos; はカードからコピーした後に変更されています。

カード上のファイルの代わりに、このファイルを &apos;%2&apos; にアップロードしますか?</translation>
    </message>
    <message>
        <source>File Changed</source>
        <translation>ファイルの変更</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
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
        <translation>%1 を読み取っています…</translation>
    </message>
    <message numerus="yes">
        <source>File %1 of %n</source>
        <translation>
            <numerusform>ファイル %1 / %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 file</source>
        <translation>
            <numerusform>%1 個のファイル</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 files</source>
        <translation>
            <numerusform>%1 個のファイル</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2 bytes found so far</source>
        <translation>これまでに %1 (%2 バイト) が見つかりました</translation>
    </message>
    <message>
        <source>%1 of %2 bytes</source>
        <translation>%1 / %2 バイト</translation>
    </message>
    <message>
        <source>Time left: %1</source>
        <translation>残り時間: %1</translation>
    </message>
</context>
<context>
    <name>RunReport</name>
    <message>
        <source>Done.</source>
        <translation>完了しました。</translation>
    </message>
    <message>
        <source>Done. %1 of %2 failed: %3</source>
        <translation>完了しました。%2 個中 %1 個が失敗しました。%3</translation>
    </message>
    <message>
        <source>; </source>
        <extracomment>Between two failed entries of the run&apos;s closing line.</extracomment>
        <translation>。</translation>
    </message>
</context>
<context>
    <name>TransferFailure</name>
    <message>
        <source>%1 %2</source>
        <extracomment>A failed entry: its path, quoted, then why it failed (&quot;could not be written on the PC&quot;).</extracomment>
        <translation>%1 は%2</translation>
    </message>
    <message>
        <source>could not be created on the PC</source>
        <translation>PC 上で作成できませんでした</translation>
    </message>
    <message>
        <source>could not be opened on the PC</source>
        <translation>PC 上で開けませんでした</translation>
    </message>
    <message>
        <source>could not be written on the PC</source>
        <translation>PC 上で書き込めませんでした</translation>
    </message>
    <message>
        <source>could not be read on the PC</source>
        <translation>PC 上で読み取れませんでした</translation>
    </message>
    <message>
        <source>changed on the PC while it was being sent</source>
        <translation>送信中に PC 上で変更されました</translation>
    </message>
    <message>
        <source>could not be started: its name, path or size is not usable</source>
        <translation>名前、パス、またはサイズが使用できないため、開始できませんでした</translation>
    </message>
    <message>
        <source>was refused by the handheld</source>
        <translation>本体に拒否されました</translation>
    </message>
    <message>
        <source>failed on the handheld</source>
        <translation>本体側で失敗しました</translation>
    </message>
    <message>
        <source>got an unexpected answer from the handheld</source>
        <translation>本体から予期しない応答がありました</translation>
    </message>
    <message>
        <source>got no answer from the handheld</source>
        <translation>本体から応答がありませんでした</translation>
    </message>
    <message>
        <source>did not finish: the handheld was disconnected</source>
        <translation>本体が切断されたため、完了しませんでした</translation>
    </message>
    <message>
        <source>was not copied: a folder of that name is in the way</source>
        <translation>同じ名前のフォルダーが既に存在するため、コピーされませんでした</translation>
    </message>
    <message>
        <source>was not copied: a file of that name is in the way</source>
        <translation>同じ名前のファイルが既に存在するため、コピーされませんでした</translation>
    </message>
    <message>
        <source>could not be made as a folder on the PC</source>
        <translation>PC 上にフォルダーとして作成できませんでした</translation>
    </message>
    <message>
        <source>was not deleted: its contents could not all be listed</source>
        <translation>中身をすべて一覧表示できなかったため、削除されませんでした</translation>
    </message>
    <message>
        <source>was not copied: Windows cannot hold that name (a device name such as CON, NUL, COM1 or LPT1, or a dot or space at its end)</source>
        <translation>Windows で使用できない名前 (CON、NUL、COM1、LPT1 などのデバイス名か、末尾がピリオドまたはスペースの名前) のため、コピーされませんでした</translation>
    </message>
    <message>
        <source>; %1 may be incomplete on the card: delete it or copy it again</source>
        <translation>。カード上の %1 は不完全な可能性があるため、削除するか、もう一度コピーしてください</translation>
    </message>
    <message>
        <source>&apos;%1&apos; %2</source>
        <extracomment>A failed entry: its name, then why it failed (&quot;could not be written on the PC&quot;).</extracomment>
        <translation>&apos;%1&apos; は%2</translation>
    </message>
    <message>
        <source>its name is longer than the card&apos;s %1 characters</source>
        <translation>名前がカードの上限の %1 文字を超えています</translation>
    </message>
    <message>
        <source>its name holds a character the card cannot hold</source>
        <translation>名前にカードで使用できない文字が含まれています</translation>
    </message>
    <message>
        <source>it is a link, which is never followed or copied</source>
        <translation>リンクです (リンクはたどらず、コピーもしません)</translation>
    </message>
    <message>
        <source>its name cannot be a name on the PC</source>
        <translation>その名前は PC で使用できません</translation>
    </message>
    <message>
        <source>its name is &quot;.&quot;, &quot;..&quot; or a path, not one name</source>
        <translation>名前が「.」「..」またはパスで、1 つの名前ではありません</translation>
    </message>
</context>
<context>
    <name>TransferProgressDialog</name>
    <message>
        <source>Failed transfers</source>
        <translation>失敗した転送</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>転送元</translation>
    </message>
    <message>
        <source>Dest</source>
        <translation>転送先</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>ファイル名</translation>
    </message>
    <message>
        <source>Reason for failure</source>
        <translation>失敗の理由</translation>
    </message>
    <message>
        <source>File Operation</source>
        <translation>ファイル操作</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>転送元:</translation>
    </message>
    <message>
        <source>Progress of the file</source>
        <translation>ファイルの進行状況</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>中止</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>バックグラウンド</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>転送先:</translation>
    </message>
    <message>
        <source>Remaining in queue: </source>
        <translation>キューの残り: </translation>
    </message>
    <message>
        <source>Failed Transfers</source>
        <translation>失敗した転送</translation>
    </message>
    <message>
        <source>Speed: </source>
        <translation>速度: </translation>
    </message>
    <message>
        <source>Block size:</source>
        <translation>ブロック サイズ:</translation>
    </message>
    <message>
        <source>Speed: %1Kb/sec</source>
        <translation>速度: %1 KB/秒</translation>
    </message>
    <message>
        <source>Block Size: %1Kb</source>
        <translation>ブロック サイズ: %1 KB</translation>
    </message>
    <message>
        <source>From: %1%2</source>
        <translation>転送元: %1%2</translation>
    </message>
    <message>
        <source>To: %1%2</source>
        <translation>転送先: %1%2</translation>
    </message>
    <message>
        <source>Remaining in queue: %1</source>
        <translation>キューの残り: %1</translation>
    </message>
</context>
<context>
    <name>UiLanguage</name>
    <message>
        <source>, </source>
        <extracomment>Between two language codes in the help&apos;s list of them (ko, es, fr).</extracomment>
        <translation>、</translation>
    </message>
</context>
<context>
    <name>WindowOptions</name>
    <message>
        <source>Quillmere on a simulated GP32 handheld whose card is a folder of this PC.</source>
        <translation>この PC のフォルダーをカードとして使う、仮想の携帯ゲーム機 GP32 で動作する Quillmere です。</translation>
    </message>
    <message>
        <source>File manager for the GP32 handheld, over its USB lead.</source>
        <translation>USB ケーブルで接続する携帯ゲーム機 GP32 用のファイル マネージャーです。</translation>
    </message>
    <message>
        <source>Record every packet and link event in FILE (appended to).</source>
        <translation>すべてのパケットと通信イベントを FILE に記録します (追記します)。</translation>
    </message>
    <message>
        <source>Log data packets whole; without it they show only their first %1 bytes.</source>
        <translation>データ パケットを省略せずに記録します。指定しない場合は先頭の %1 バイトだけが記録されます。</translation>
    </message>
    <message>
        <source>Speak the language CODE (%1 or en) whatever the desktop&apos;s.</source>
        <translation>デスクトップの言語にかかわらず、言語 CODE (%1、en) で表示します。</translation>
    </message>
</context>
</TS>
