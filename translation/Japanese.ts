<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>CTavrixXML</name>
    <message>
        <source>The file %1 does not exist</source>
        <translation>ファイル %1 が存在しません</translation>
    </message>
    <message>
        <source>The file %1 cannot be opened</source>
        <translation>ファイル %1 を開けません</translation>
    </message>
    <message>
        <source>The file %1 cannot be written</source>
        <translation>ファイル %1 に書き込めません</translation>
    </message>
    <message>
        <source>The file %1 cannot be saved: the disk is full</source>
        <translation>ファイル %1 を保存できません: ディスクがいっぱいです</translation>
    </message>
    <message>
        <source>The file %1 is damaged (line %2)</source>
        <translation>ファイル %1 は破損しています（%2 行目）</translation>
    </message>
    <message>
        <source>The file %1 is damaged</source>
        <translation>ファイル %1 は破損しています</translation>
    </message>
    <message>
        <source>The file %1 is damaged (line %2): it holds a text longer than %3 KiB, more than any settings file holds</source>
        <translation>ファイル %1 は破損しています（%2 行目）：%3 KiB を超えるテキストが含まれており、どの設定ファイルの内容よりも大きすぎます</translation>
    </message>
    <message>
        <source>The file %1 is damaged: it is larger than %2 MiB, more than any settings file holds</source>
        <translation>ファイル %1 は破損しています：%2 MiB を超えており、どの設定ファイルよりも大きすぎます</translation>
    </message>
    <message>
        <source>its text is not well-formed XML</source>
        <translation>内容が正しい形式の XML ではありません</translation>
    </message>
    <message>
        <source>it ends too early, as if its writing was cut short</source>
        <translation>途中で終わっています。書き込みが中断されたようです</translation>
    </message>
    <message>
        <source>it holds a document type declaration, which no settings file of this program holds</source>
        <translation>文書型宣言が含まれています。このプログラムの設定ファイルには含まれないものです</translation>
    </message>
    <message>
        <source>it holds NUL bytes, as binary data does, not text</source>
        <translation>NUL バイトが含まれています。テキストではなくバイナリデータです</translation>
    </message>
    <message>
        <source>it holds bytes that are not UTF-8 text</source>
        <translation>UTF-8 テキストではないバイトが含まれています</translation>
    </message>
    <message>
        <source>it is no settings file of this program</source>
        <translation>このプログラムの設定ファイルではありません</translation>
    </message>
    <message>
        <source>it was written by a newer version of this program</source>
        <translation>このプログラムの新しいバージョンで書き込まれました</translation>
    </message>
    <message>
        <source>it holds an element this program does not know, or one nested where it does not belong</source>
        <translation>このプログラムが知らない要素、または本来あるべきでない場所に入れ子になった要素が含まれています</translation>
    </message>
    <message>
        <source>a value is missing or cannot be read</source>
        <translation>値が欠けているか、読み取れません</translation>
    </message>
    <message>
        <source>a value is not a number or is out of its range</source>
        <translation>値が数値でないか、範囲外です</translation>
    </message>
    <message>
        <source>an entry that must be unique appears twice</source>
        <translation>一意であるべき項目が 2 回現れています</translation>
    </message>
    <message>
        <source>it holds more profiles or advanced keys than this program allows</source>
        <translation>このプログラムで許される数より多いプロファイルまたはアドバンストキーが含まれています</translation>
    </message>
    <message>
        <source>you have no permission for it or its folder</source>
        <translation>このファイルまたはそのフォルダーへのアクセス権がありません</translation>
    </message>
    <message>
        <source>it is on a read-only disk</source>
        <translation>読み取り専用のディスク上にあります</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>フォルダーです</translation>
    </message>
    <message>
        <source>it is no regular file</source>
        <translation>通常のファイルではありません</translation>
    </message>
    <message>
        <source>a part of its path is no folder</source>
        <translation>パスの一部がフォルダーではありません</translation>
    </message>
    <message>
        <source>the file-size limit of the program is reached</source>
        <translation>プログラムのファイルサイズ上限に達しました</translation>
    </message>
    <message>
        <source>the disk reports an input/output error</source>
        <translation>ディスクが入出力エラーを報告しました</translation>
    </message>
    <message>
        <source>The file %1 cannot be read: %2</source>
        <translation>ファイル %1 を読み取れません: %2</translation>
    </message>
    <message>
        <source>The file %1 cannot be written: %2</source>
        <translation>ファイル %1 に書き込めません: %2</translation>
    </message>
    <message>
        <source>The file %1 cannot be saved: %2</source>
        <translation>ファイル %1 を保存できません: %2</translation>
    </message>
    <message>
        <source>The file %1 is damaged (line %2): %3</source>
        <translation>ファイル %1 は破損しています（%2 行目）：%3</translation>
    </message>
    <message>
        <source>The file %1 is damaged: %2</source>
        <translation>ファイル %1 は破損しています：%2</translation>
    </message>
    <message>
        <source>it is read-only</source>
        <translation>読み取り専用です</translation>
    </message>
    <message>
        <source>its symbolic links lead round in a loop</source>
        <translation>シンボリックリンクが循環しています</translation>
    </message>
</context>
<context>
    <name>CustomLightName</name>
    <message>
        <source>Alphabets</source>
        <translation>アルファベット</translation>
    </message>
    <message>
        <source>WASD+Arrows</source>
        <translation>WASD+矢印</translation>
    </message>
    <message>
        <source>Custom %1</source>
        <translation>カスタム %1</translation>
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
        <translation>キーの組み合わせ</translation>
    </message>
    <message>
        <source>Normal Keys</source>
        <translation>通常キー</translation>
    </message>
    <message>
        <source>Special Keys</source>
        <translation>特殊キー</translation>
    </message>
</context>
<context>
    <name>DCustomEventTipExplain</name>
    <message>
        <source>Default</source>
        <translation>デフォルト</translation>
    </message>
</context>
<context>
    <name>DCustomKeysPage</name>
    <message>
        <source>Type:</source>
        <translation>タイプ：</translation>
    </message>
    <message>
        <source>Function:</source>
        <translation>機能：</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>キー</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>スペース</translation>
    </message>
    <message>
        <source>Default layer</source>
        <translation>デフォルトレイヤー</translation>
    </message>
    <message>
        <source>FN layer</source>
        <translation>FNレイヤー</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>読み込み中</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>ダウンロード</translation>
    </message>
</context>
<context>
    <name>DCustomLightListItem</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Custom Light Item</source>
        <translation>カスタムライト項目</translation>
    </message>
    <message>
        <source>Use this custom light</source>
        <translation>このカスタムライトを使用</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Renaming the custom light failed</source>
        <translation>カスタムライトの名前を変更できませんでした</translation>
    </message>
</context>
<context>
    <name>DDeviceKeyboardLink</name>
    <message>
        <source>The text is on the clipboard: press Ctrl+V to paste it</source>
        <translation>テキストはクリップボードにあります。Ctrl+V を押して貼り付けてください</translation>
    </message>
    <message>
        <source>The keyboard&apos;s settings could not be saved</source>
        <translation>キーボードの設定を保存できませんでした</translation>
    </message>
</context>
<context>
    <name>DDeviceListItem</name>
    <message>
        <source>(asleep)</source>
        <translation>(スリープ)</translation>
    </message>
    <message>
        <source>Its memory holds a partly written layout: a Download was cut off. Download the profile again.</source>
        <translation>メモリには書き込みが途中のレイアウトが残っています。ダウンロードが中断されました。プロファイルをもう一度ダウンロードしてください。</translation>
    </message>
</context>
<context>
    <name>DDevicePage</name>
    <message>
        <source>The keyboard</source>
        <translation>キーボード</translation>
    </message>
    <message>
        <source>%1 was unplugged during the download.</source>
        <translation>%1 はダウンロード中に取り外されました。</translation>
    </message>
    <message>
        <source>%1 went to sleep or out of range of its receiver during the download.</source>
        <translation>%1 はダウンロード中にスリープしたか、レシーバーの範囲外に出ました。</translation>
    </message>
    <message>
        <source>%1 was unplugged or lost its connection during the download.</source>
        <translation>%1 はダウンロード中に取り外されたか、接続が切れました。</translation>
    </message>
    <message>
        <source>%1 reported that the download failed.</source>
        <translation>%1 はダウンロードの失敗を報告しました。</translation>
    </message>
    <message>
        <source>%1 was not ready: its profile files are not made yet.</source>
        <translation>%1 の準備ができていません。プロファイルのファイルがまだ作成されていません。</translation>
    </message>
    <message>
        <source>A layer file of %1&apos;s profile cannot be read.</source>
        <translation>%1 のプロファイルのレイヤーファイルを読み取れません。</translation>
    </message>
    <message>
        <source>%1 did not confirm the download.</source>
        <translation>%1 はダウンロードを確認しませんでした。</translation>
    </message>
    <message>
        <source>Its memory holds a partly written layout until a Download completes.</source>
        <translation>ダウンロードが完了するまで、メモリには書き込みが途中のレイアウトが残ります。</translation>
    </message>
    <message>
        <source>%1 holds a partly written layout: a Download to it was cut off. Download the profile again.</source>
        <translation>%1 には書き込みが途中のレイアウトが残っています。ダウンロードが中断されました。プロファイルをもう一度ダウンロードしてください。</translation>
    </message>
    <message>
        <source>%1 is asleep or out of range of its receiver.
Press a key on it to wake it.</source>
        <translation>%1 はスリープ中か、レシーバーの範囲外です。
キーを押すと復帰します。</translation>
    </message>
    <message>
        <source>产品列表</source>
        <translation>製品一覧</translation>
    </message>
    <message>
        <source>测试按键</source>
        <translation>テストボタン</translation>
    </message>
    <message>
        <source>切换主模式</source>
        <translation>メインモード切替</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>キーボード</translation>
    </message>
    <message>
        <source>电量显示</source>
        <translation>バッテリー表示</translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation>デバイスが接続されていません</translation>
    </message>
    <message>
        <source>Device List</source>
        <translation>デバイス一覧</translation>
    </message>
    <message>
        <source>Key Custom</source>
        <translation>キーのカスタマイズ</translation>
    </message>
    <message>
        <source>Light Setting</source>
        <translation>ライト設定</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>マクロ</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>パフォーマンス</translation>
    </message>
    <message>
        <source>Trigger Setting</source>
        <translation>トリガー設定</translation>
    </message>
    <message>
        <source>Senior Keys</source>
        <translation>アドバンストキー</translation>
    </message>
    <message>
        <source>The device is not ready</source>
        <translation>デバイスの準備ができていません</translation>
    </message>
    <message>
        <source>The device is offline</source>
        <translation>デバイスはオフラインです</translation>
    </message>
    <message>
        <source>The device has been turned on</source>
        <translation>このデバイスは既に開かれています</translation>
    </message>
    <message>
        <source>Please select one Key first</source>
        <translation>先にキーを選択してください</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>ヒント</translation>
    </message>
    <message>
        <source>Whether to reset the current profile?</source>
        <translation>現在のプロファイルをリセットしますか？</translation>
    </message>
    <message>
        <source>Please switch to key calibration mode first</source>
        <translation>先にキー校正モードに切り替えてください</translation>
    </message>
    <message>
        <source>The key calibration successful</source>
        <translation>キー校正に成功しました</translation>
    </message>
    <message>
        <source>The key calibration runing</source>
        <translation>キー校正中</translation>
    </message>
    <message>
        <source>The key calibration failed</source>
        <translation>キー校正に失敗しました</translation>
    </message>
    <message>
        <source>Unknow</source>
        <translation>不明</translation>
    </message>
    <message>
        <source>The keyboard was found but cannot be opened.
Unplug it and plug it in again, or reload the device rules:</source>
        <translation>キーボードは見つかりましたが、開けません。
いったん抜いて差し直すか、デバイスのルールを再読み込みしてください：</translation>
    </message>
    <message>
        <source>The keyboard was found but cannot be opened: the device rule is not installed.
Install the package, or from the source folder the rule alone:</source>
        <translation>キーボードが見つかりましたが開けません：デバイスルールがインストールされていません。
パッケージをインストールするか、ソースフォルダーからルールだけをインストールしてください：</translation>
    </message>
    <message>
        <source>cable</source>
        <translation>ケーブル</translation>
    </message>
    <message>
        <source>2.4 GHz receiver</source>
        <translation>2.4 GHz レシーバー</translation>
    </message>
    <message>
        <source>%1 left during the Download.
Plug it in again, or choose a keyboard in the list.</source>
        <translation>%1 はダウンロード中に切断されました。
もう一度接続するか、一覧からキーボードを選んでください。</translation>
    </message>
    <message>
        <source>%1 does not answer yet.
Wait a moment, or unplug it and plug it in again; a wireless keyboard wakes at a key press.</source>
        <translation>%1 はまだ応答しません。
しばらく待つか、抜いてもう一度接続してください。ワイヤレスキーボードはキーを押すと復帰します。</translation>
    </message>
    <message>
        <source>Download not started: nothing was sent to %1. The note that a Download is under way, which lets a cut one be found later, cannot be written:</source>
        <translation>ダウンロードは開始されませんでした：%1 には何も送信されていません。中断されたダウンロードを後で見つけるための「ダウンロード実行中」の記録を書き込めません：</translation>
    </message>
    <message>
        <source>not connected</source>
        <translation>未接続</translation>
    </message>
</context>
<context>
    <name>DDksShowWidget</name>
    <message>
        <source>Dynamic keystroke actions</source>
        <translation>ダイナミックキーストロークの動作</translation>
    </message>
    <message>
        <source>Arrow keys choose a point. Space sets or clears a tap there, or removes the bar that starts there. Shift+Right stretches the tap into a held bar, Shift+Left shortens the bar.</source>
        <translation>矢印キーでポイントを選びます。スペースでそこにタップを設定・解除するか、そこから始まるバーを削除します。Shift+右でタップをホールドのバーに伸ばし、Shift+左でバーを短くします。</translation>
    </message>
</context>
<context>
    <name>DFirmwareInfoShow</name>
    <message>
        <source>Firmware Info</source>
        <translation>ファームウェア情報</translation>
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
        <translation>1.説明</translation>
    </message>
    <message>
        <source>2.Explain</source>
        <translation>2.説明</translation>
    </message>
    <message>
        <source>3.Explain</source>
        <translation>3.説明</translation>
    </message>
    <message>
        <source>4.Explain</source>
        <translation>4.説明</translation>
    </message>
    <message>
        <source>5.Explain</source>
        <translation>5.説明</translation>
    </message>
    <message>
        <source>Explain</source>
        <translation>説明</translation>
    </message>
</context>
<context>
    <name>DKeyDisablePage</name>
    <message>
        <source>Disable</source>
        <translation>無効</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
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
        <translation>タイプ:</translation>
    </message>
    <message>
        <source>Brightness:</source>
        <translation>明るさ:</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>速度:</translation>
    </message>
    <message>
        <source>Direction:</source>
        <translation>方向:</translation>
    </message>
    <message>
        <source>Light mode</source>
        <translation>ライトモード</translation>
    </message>
    <message>
        <source>Full color</source>
        <translation>フルカラー</translation>
    </message>
    <message>
        <source>Top color</source>
        <translation>上の色</translation>
    </message>
    <message>
        <source>Bottom color</source>
        <translation>下の色</translation>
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
        <translation>カスタムライト</translation>
    </message>
</context>
<context>
    <name>DMacroPage</name>
    <message>
        <source>Macro Record</source>
        <translation>マクロ記録</translation>
    </message>
    <message>
        <source>Macro Group</source>
        <translation>マクロ一覧</translation>
    </message>
    <message>
        <source>Delay Setting</source>
        <translation>遅延設定</translation>
    </message>
    <message>
        <source>Recording delay</source>
        <translation>記録した遅延</translation>
    </message>
    <message>
        <source>No delay</source>
        <translation>遅延なし</translation>
    </message>
    <message>
        <source>Default delay</source>
        <translation>既定の遅延</translation>
    </message>
    <message>
        <source>MS</source>
        <translation>ミリ秒</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>記録</translation>
    </message>
    <message>
        <source>Event List</source>
        <translation>イベント一覧</translation>
    </message>
    <message>
        <source>Record is empty</source>
        <translation>記録がありません</translation>
    </message>
    <message>
        <source>Insert Event</source>
        <translation>イベントの挿入</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Insert event after</source>
        <translation>後に挿入</translation>
    </message>
    <message>
        <source>Insert event before</source>
        <translation>前に挿入</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>イベント</translation>
    </message>
    <message>
        <source>Keyboard Event</source>
        <translation>キーボードイベント</translation>
    </message>
    <message>
        <source>Mouse Event</source>
        <translation>マウスイベント</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>遅延</translation>
    </message>
    <message>
        <source>Operate</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>Please enter a key</source>
        <translation>キーを入力してください</translation>
    </message>
    <message>
        <source>Left Click</source>
        <translation>左クリック</translation>
    </message>
    <message>
        <source>Center Click</source>
        <translation>中クリック</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>右クリック</translation>
    </message>
    <message>
        <source>Please enter delay number</source>
        <translation>遅延を入力してください</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>挿入</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>プロパティ</translation>
    </message>
    <message>
        <source>Press Key</source>
        <translation>キー</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>マウス</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>変更</translation>
    </message>
</context>
<context>
    <name>DMainWidget</name>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>最大化</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Hide device list</source>
        <translation>デバイス一覧を隠す</translation>
    </message>
    <message>
        <source>Show device list</source>
        <translation>デバイス一覧を表示</translation>
    </message>
    <message>
        <source>The program ended unexpectedly last time. A report was saved in %1</source>
        <translation>前回、プログラムが予期せず終了しました。レポートは %1 に保存されました</translation>
    </message>
    <message>
        <source>The device library could not be started: no keyboard can be found.</source>
        <translation>デバイスライブラリを開始できませんでした。キーボードを検出できません。</translation>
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
        <translation>軽押し</translation>
    </message>
    <message>
        <source>Heavy Press</source>
        <translation>強押し</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>デフォルト</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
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
        <translation>削除</translation>
    </message>
    <message>
        <source>Delete %1</source>
        <translation>%1 を削除</translation>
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
        <translation>アドバンスドキー</translation>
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
        <translation>作成</translation>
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
        <translation>ホールド</translation>
    </message>
    <message>
        <source>Click</source>
        <translation>クリック</translation>
    </message>
    <message>
        <source>Hold Duration</source>
        <translation>ホールド時間</translation>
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
        <translation>アドバンスドキーがありません</translation>
    </message>
    <message>
        <source>Single Key</source>
        <translation>シングルキー</translation>
    </message>
    <message>
        <source>Key Combination</source>
        <translation>キーの組み合わせ</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>%1ms</source>
        <translation>%1ミリ秒</translation>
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
        <translation>「シングルキー」を選んだ場合は、キーを1つクリックするだけで設定が完了します； 
「キーの組み合わせ」を選んだ場合は、修飾キーを1つ以上と他のキーを1つ選ぶと入力が完了します（例：L_Shift+A、L_Shift+L_Ctrl+A）；</translation>
    </message>
</context>
<context>
    <name>DSensitivityShowWidget</name>
    <message>
        <source>Key travel</source>
        <translation>キーストローク</translation>
    </message>
</context>
<context>
    <name>DSettingsDia</name>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>General</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>About</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>テーマ</translation>
    </message>
    <message>
        <source>Background image</source>
        <translation>背景画像</translation>
    </message>
    <message>
        <source>Auto start</source>
        <translation>自動起動</translation>
    </message>
    <message>
        <source>Launch applications when the system starts (Minimized)</source>
        <translation>システム起動時にアプリケーションを起動する（最小化）</translation>
    </message>
    <message>
        <source>Close startup to tray</source>
        <translation>閉じるときにトレイに格納する</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>アップグレード</translation>
    </message>
    <message>
        <source>Firmware upgrade check</source>
        <translation>ファームウェアの更新を確認</translation>
    </message>
    <message>
        <source>Application software</source>
        <translation>アプリケーションソフトウェア</translation>
    </message>
    <message>
        <source>Check Update</source>
        <translation>更新を確認</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>ダーク</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>ライト</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>ブルー</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>ピンク</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>その他</translation>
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
        <translation>フォーム</translation>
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
        <translation>DKS 動作のトリガーポイント</translation>
    </message>
    <message>
        <source>4.0mm</source>
        <translation>4.0mm</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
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
        <translation>ラピッドトリガー</translation>
    </message>
    <message>
        <source>Customize and adjust your trigger stroke and reset stroke based on your intention to press or release the button.</source>
        <translation>キーを押す・離す意図に合わせて、トリガーストロークとリセットストロークを調整します。</translation>
    </message>
    <message>
        <source>Secondary sensitivity</source>
        <translation>セカンダリ感度</translation>
    </message>
    <message>
        <source>You can separately set the stroke values for quick trigger pressing (triggering) and releasing (resetting).</source>
        <translation>ラピッドトリガーの押下（トリガー）と解放（リセット）のストローク値を個別に設定できます。</translation>
    </message>
    <message>
        <source>Press/Release</source>
        <translation>押下/解放</translation>
    </message>
    <message>
        <source>0.1mm</source>
        <translation>0.1mm</translation>
    </message>
    <message>
        <source>Press</source>
        <translation>押下</translation>
    </message>
    <message>
        <source>Release</source>
        <translation>解放</translation>
    </message>
    <message>
        <source>Key anti shake</source>
        <translation>キーのチャタリング防止</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>適用</translation>
    </message>
    <message>
        <source>Reset sensitivity</source>
        <translation>感度をリセット</translation>
    </message>
    <message>
        <source>Rate return</source>
        <translation>レポートレート</translation>
    </message>
    <message>
        <source>1K</source>
        <translation>1K</translation>
    </message>
    <message>
        <source>Into calibration mode</source>
        <translation>キャリブレーションモードに入る</translation>
    </message>
    <message>
        <source>Start calibration</source>
        <translation>キャリブレーション開始</translation>
    </message>
    <message>
        <source>Intensity tracking</source>
        <translation>押下強度トラッキング</translation>
    </message>
    <message>
        <source>Key calibration steps</source>
        <translation>キーキャリブレーションの手順</translation>
    </message>
    <message>
        <source>About the travel scale</source>
        <translation>ストロークスケールについて</translation>
    </message>
</context>
<context>
    <name>DUpdateFirmwareDia</name>
    <message>
        <source>Update Firmware</source>
        <translation>ファームウェアの更新</translation>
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
        <translation>仮想キーボード</translation>
    </message>
</context>
<context>
    <name>KeyName</name>
    <message>
        <source>Knob turn clockwise</source>
        <translation>ノブを右に回す</translation>
    </message>
    <message>
        <source>Knob turn anticlockwise</source>
        <translation>ノブを左に回す</translation>
    </message>
    <message>
        <source>Knob press</source>
        <translation>ノブを押す</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>スペース</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>上</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>下</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>左</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>右</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>メニュー</translation>
    </message>
    <message>
        <source>Left Shift</source>
        <translation>左Shift</translation>
    </message>
    <message>
        <source>Right Shift</source>
        <translation>右Shift</translation>
    </message>
    <message>
        <source>Left Ctrl</source>
        <translation>左Ctrl</translation>
    </message>
    <message>
        <source>Right Ctrl</source>
        <translation>右Ctrl</translation>
    </message>
    <message>
        <source>Left Alt</source>
        <translation>左Alt</translation>
    </message>
    <message>
        <source>Right Alt</source>
        <translation>右Alt</translation>
    </message>
    <message>
        <source>Yen</source>
        <translation>円記号</translation>
    </message>
    <message>
        <source>Ro</source>
        <translation>ろ</translation>
    </message>
    <message>
        <source>No conversion</source>
        <translation>無変換</translation>
    </message>
    <message>
        <source>Conversion</source>
        <translation>変換</translation>
    </message>
    <message>
        <source>Katakana/Hiragana</source>
        <translation>カタカナ/ひらがな</translation>
    </message>
    <message>
        <source>Korean/English</source>
        <translation>韓/英</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>漢字</translation>
    </message>
    <message>
        <source>Left Win</source>
        <translation>左Win</translation>
    </message>
    <message>
        <source>Right Win</source>
        <translation>右Win</translation>
    </message>
    <message>
        <source>No key selected</source>
        <translation>キー未選択</translation>
    </message>
    <message>
        <source>Backslash (ISO)</source>
        <translation>バックスラッシュ (ISO)</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Enter キー</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Esc キー</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>バックスペース</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>タブ</translation>
    </message>
    <message>
        <source>Caps Lock</source>
        <translation>Caps Lock キー</translation>
    </message>
    <message>
        <source>Print Screen</source>
        <translation>Print Screen キー</translation>
    </message>
    <message>
        <source>Scroll Lock</source>
        <translation>Scroll Lock キー</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause キー</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Insert キー</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Home キー</translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation>Page Up キー</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete キー</translation>
    </message>
    <message>
        <source>End</source>
        <translation>End キー</translation>
    </message>
    <message>
        <source>Page Down</source>
        <translation>Page Down キー</translation>
    </message>
    <message>
        <source>Num Lock</source>
        <translation>Num Lock キー</translation>
    </message>
    <message>
        <source>Keypad %1</source>
        <translation>テンキー %1</translation>
    </message>
    <message>
        <source>Keypad Enter</source>
        <translation>テンキー Enter</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>ミュート</translation>
    </message>
    <message>
        <source>Volume Up</source>
        <translation>音量を上げる</translation>
    </message>
    <message>
        <source>Volume Down</source>
        <translation>音量を下げる</translation>
    </message>
</context>
<context>
    <name>KeyTipPopup</name>
    <message>
        <source>Key tip</source>
        <translation>キーのヒント</translation>
    </message>
</context>
<context>
    <name>MagneticReport</name>
    <message>
        <source>Operate successful</source>
        <translation>操作に成功しました</translation>
    </message>
    <message>
        <source>Operate failed: the keyboard is not connected</source>
        <translation>操作に失敗しました：キーボードが接続されていません</translation>
    </message>
</context>
<context>
    <name>ProfileController</name>
    <message>
        <source>The number of profile has reached the maximum</source>
        <translation>プロファイル数が上限に達しました</translation>
    </message>
    <message>
        <source>Create failed, the index node is already existence, please checked</source>
        <translation>作成に失敗しました。このインデックスのプロファイルは既に存在します。確認してください</translation>
    </message>
    <message>
        <source>Create profile failed</source>
        <translation>プロファイルの作成に失敗しました</translation>
    </message>
    <message>
        <source>Create profile successful</source>
        <translation>プロファイルを作成しました</translation>
    </message>
    <message>
        <source>Need keep at least one profile</source>
        <translation>少なくとも1つのプロファイルを残す必要があります</translation>
    </message>
    <message>
        <source>Delete profile failed</source>
        <translation>プロファイルの削除に失敗しました</translation>
    </message>
    <message>
        <source>Delete profile successful</source>
        <translation>プロファイルを削除しました</translation>
    </message>
    <message>
        <source>Please select save directory first</source>
        <translation>先に保存先フォルダーを選択してください</translation>
    </message>
    <message>
        <source>This index node non-existent</source>
        <translation>このインデックスのプロファイルは存在しません</translation>
    </message>
    <message>
        <source>The profile name cannot be used as a file name</source>
        <translation>このプロファイル名はファイル名として使用できません</translation>
    </message>
    <message>
        <source>Export profile successful</source>
        <translation>プロファイルをエクスポートしました</translation>
    </message>
    <message>
        <source>Export profile failed</source>
        <translation>プロファイルのエクスポートに失敗しました</translation>
    </message>
    <message>
        <source>Please select import file first</source>
        <translation>先にインポートするファイルを選択してください</translation>
    </message>
    <message>
        <source>Import profile failed</source>
        <translation>プロファイルのインポートに失敗しました</translation>
    </message>
    <message>
        <source>Import profile successful</source>
        <translation>プロファイルをインポートしました</translation>
    </message>
    <message>
        <source>Profile name can&apos;t empty</source>
        <translation>プロファイル名を空にすることはできません</translation>
    </message>
    <message>
        <source>Modify profile info failed</source>
        <translation>プロファイル情報の変更に失敗しました</translation>
    </message>
    <message>
        <source>Modify profile info successful</source>
        <translation>プロファイル情報を変更しました</translation>
    </message>
    <message>
        <source>Reset the current profile failed</source>
        <translation>現在のプロファイルのリセットに失敗しました</translation>
    </message>
    <message>
        <source>Reset the current profile successful</source>
        <translation>現在のプロファイルをリセットしました</translation>
    </message>
    <message>
        <source>The time when the light enters sleep cannot be longer than the keyboard enters sleep</source>
        <translation>ライトがスリープに入るまでの時間は、キーボードがスリープに入るまでの時間より長くできません</translation>
    </message>
    <message>
        <source>Keyboard enters sleep time is too short</source>
        <translation>キーボードがスリープに入るまでの時間が短すぎます</translation>
    </message>
    <message>
        <source>Sleep time set failed</source>
        <translation>スリープ時間の設定に失敗しました</translation>
    </message>
    <message>
        <source>Saving the sleep time failed</source>
        <translation>スリープ時間の保存に失敗しました</translation>
    </message>
    <message>
        <source>Sleep time has been set</source>
        <translation>スリープ時間を設定しました</translation>
    </message>
    <message>
        <source>Import profile successful, as &quot;%1&quot;: the name &quot;%2&quot; is taken</source>
        <translation>プロファイルを「%1」としてインポートしました：名前「%2」は使用中です</translation>
    </message>
    <message>
        <source>The profile name is unchanged</source>
        <translation>プロファイル名は変更されていません</translation>
    </message>
    <message>
        <source>Left at their own function, as this keyboard cannot hold what the profile gives them: %1</source>
        <translation>このキーボードはプロファイルが割り当てる機能を保存できないため、次のキーは本来の機能のままです: %1</translation>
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
        <translation>Esc キーで記録を停止</translation>
    </message>
    <message numerus="yes">
        <source>%n keys are bound to this advanced key. Delete it? The keys go back to their default function.</source>
        <translation>
            <numerusform>%n 個のキーがこの詳細キーに割り当てられています。削除しますか？割り当てられたキーは既定の機能に戻ります。</numerusform>
        </translation>
    </message>
    <message>
        <source>The keyboard cannot be opened: install the udev rule (see the README), then reload the rules:</source>
        <translation>キーボードを開けません: udev ルールをインストールし (README を参照)、ルールを再読み込みしてください:</translation>
    </message>
    <message>
        <source>Waits in its update mode</source>
        <translation>更新モードで待機中</translation>
    </message>
    <message>
        <source>A keyboard waits in its update mode, but no update of this program left it there, so nothing is written to it. Unplug it and plug it in again; if it stays in update mode, finish the update with the program that started it.</source>
        <translation>キーボードが更新モードで待機していますが、このプログラムの更新によるものではないため、何も書き込みません。一度抜いて差し直してください。更新モードのままの場合は、更新を開始したプログラムで更新を完了してください。</translation>
    </message>
    <message>
        <source>Unknow</source>
        <translation>不明</translation>
    </message>
    <message>
        <source>Minimize(&amp;N)</source>
        <translation>最小化(&amp;N)</translation>
    </message>
    <message>
        <source>Maximize(&amp;X)</source>
        <translation>最大化(&amp;X)</translation>
    </message>
    <message>
        <source>Revert(&amp;R)</source>
        <translation>元に戻す(&amp;R)</translation>
    </message>
    <message>
        <source>Quit(&amp;Q)</source>
        <translation>終了(&amp;Q)</translation>
    </message>
    <message>
        <source>Remap Key</source>
        <translation>キーの再割り当て</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>マクロ</translation>
    </message>
    <message>
        <source>Key Combination</source>
        <translation>キーの組み合わせ</translation>
    </message>
    <message>
        <source>Multimedia</source>
        <translation>マルチメディア</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>マウス</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>無効</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>テキスト</translation>
    </message>
    <message>
        <source>Switch Profile</source>
        <translation>プロファイル切替</translation>
    </message>
    <message>
        <source>Launch Application</source>
        <translation>アプリケーションを起動</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>ショートカット</translation>
    </message>
    <message>
        <source>Key Config</source>
        <translation>キー設定</translation>
    </message>
    <message>
        <source>Keyboard Light</source>
        <translation>キーボードライト</translation>
    </message>
    <message>
        <source>Atmosphere Light</source>
        <translation>アンビエントライト</translation>
    </message>
    <message>
        <source>Senior Keys</source>
        <translation>高度なキー</translation>
    </message>
    <message>
        <source>Volume +</source>
        <translation>音量 +</translation>
    </message>
    <message>
        <source>Volume -</source>
        <translation>音量 -</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>ミュート</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>再生/一時停止</translation>
    </message>
    <message>
        <source>Next track</source>
        <translation>次のトラック</translation>
    </message>
    <message>
        <source>Prev track</source>
        <translation>前のトラック</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>プレーヤー</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>電卓</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>コンピューター</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>ブラウザー</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>メール</translation>
    </message>
    <message>
        <source>Screen brightness+</source>
        <translation>画面の明るさ+</translation>
    </message>
    <message>
        <source>Screen brightness-</source>
        <translation>画面の明るさ-</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>Mouse Left</source>
        <translation>マウス左ボタン</translation>
    </message>
    <message>
        <source>Mouse Center</source>
        <translation>マウス中ボタン</translation>
    </message>
    <message>
        <source>Mouse Right</source>
        <translation>マウス右ボタン</translation>
    </message>
    <message>
        <source>Scroll Up</source>
        <translation>上にスクロール</translation>
    </message>
    <message>
        <source>Scroll Down</source>
        <translation>下にスクロール</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>進む</translation>
    </message>
    <message>
        <source>Backward</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Sniper Key</source>
        <translation>スナイパーキー</translation>
    </message>
    <message>
        <source>Close window</source>
        <translation>ウィンドウを閉じる</translation>
    </message>
    <message>
        <source>Switch windows</source>
        <translation>ウィンドウの切り替え</translation>
    </message>
    <message>
        <source>Show desktop</source>
        <translation>デスクトップを表示</translation>
    </message>
    <message>
        <source>My computer</source>
        <translation>マイコンピューター</translation>
    </message>
    <message>
        <source>Lock computer</source>
        <translation>コンピューターをロック</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>切り取り</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼り付け</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>探す</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新規作成</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>印刷</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Lock keyboard</source>
        <translation>キーボードをロック</translation>
    </message>
    <message>
        <source>Lock/Unlock Win</source>
        <translation>Winキーのロック/解除</translation>
    </message>
    <message>
        <source>Lock win</source>
        <translation>Winキーをロック</translation>
    </message>
    <message>
        <source>Unlock win</source>
        <translation>Winキーのロック解除</translation>
    </message>
    <message>
        <source>Default layer</source>
        <translation>デフォルトレイヤー</translation>
    </message>
    <message>
        <source>FN layer</source>
        <translation>FNレイヤー</translation>
    </message>
    <message>
        <source>FN1 layer</source>
        <translation>FN1レイヤー</translation>
    </message>
    <message>
        <source>Power query</source>
        <translation>電池残量の確認</translation>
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
        <translation>2.4Gに切り替え</translation>
    </message>
    <message>
        <source>USB switching</source>
        <translation>USBに切り替え</translation>
    </message>
    <message>
        <source>Overall light</source>
        <translation>全体ライト</translation>
    </message>
    <message>
        <source>Interaction light</source>
        <translation>インタラクションライト</translation>
    </message>
    <message>
        <source>All light</source>
        <translation>すべてのライト</translation>
    </message>
    <message>
        <source>Static</source>
        <translation>常時点灯</translation>
    </message>
    <message>
        <source>Brightness +</source>
        <translation>明るさ +</translation>
    </message>
    <message>
        <source>Brightness -</source>
        <translation>明るさ -</translation>
    </message>
    <message>
        <source>Speed +</source>
        <translation>速度 +</translation>
    </message>
    <message>
        <source>Speed -</source>
        <translation>速度 -</translation>
    </message>
    <message>
        <source>Direction +1</source>
        <translation>方向 +1</translation>
    </message>
    <message>
        <source>Direction -1</source>
        <translation>方向 -1</translation>
    </message>
    <message>
        <source>Direction Loop</source>
        <translation>方向ループ</translation>
    </message>
    <message>
        <source>Into full color</source>
        <translation>フルカラーに切り替え</translation>
    </message>
    <message>
        <source>Top color changed</source>
        <translation>上部の色を変更</translation>
    </message>
    <message>
        <source>Bottom color changed</source>
        <translation>下部の色を変更</translation>
    </message>
    <message>
        <source>Custom 1</source>
        <translation>カスタム 1</translation>
    </message>
    <message>
        <source>Custom 2</source>
        <translation>カスタム 2</translation>
    </message>
    <message>
        <source>Close all</source>
        <translation>すべてオフ</translation>
    </message>
    <message>
        <source>Close back light</source>
        <translation>バックライトをオフ</translation>
    </message>
    <message>
        <source>Stop back light</source>
        <translation>バックライトを停止</translation>
    </message>
    <message>
        <source>Light recording</source>
        <translation>ライトの録画</translation>
    </message>
    <message>
        <source>Close side light</source>
        <translation>サイドライトをオフ</translation>
    </message>
    <message>
        <source>Stop side light</source>
        <translation>サイドライトを停止</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>デフォルト</translation>
    </message>
    <message>
        <source>No upgradeable devices found</source>
        <translation>アップグレード可能なデバイスが見つかりません</translation>
    </message>
    <message>
        <source>Korean/English</source>
        <translation>韓/英</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>漢字</translation>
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
        <translation>仮想キーボード</translation>
    </message>
    <message>
        <source>The key layout of %1 could not be read</source>
        <translation>%1 のキー配列を読み込めませんでした</translation>
    </message>
    <message>
        <source>Cannot remapped</source>
        <translation>再割り当てできません</translation>
    </message>
    <message>
        <source>Press</source>
        <translation>押下</translation>
    </message>
    <message>
        <source>Release</source>
        <translation>解放</translation>
    </message>
    <message>
        <source>Key triggered</source>
        <translation>キーのトリガー</translation>
    </message>
    <message>
        <source>Side light %1</source>
        <translation>サイドライト %1</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>General</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>About</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>テーマ</translation>
    </message>
    <message>
        <source>Background image</source>
        <translation>背景画像</translation>
    </message>
    <message>
        <source>Auto start</source>
        <translation>自動起動</translation>
    </message>
    <message>
        <source>Launch applications when the system starts (Minimized)</source>
        <translation>システム起動時にアプリケーションを起動する（最小化）</translation>
    </message>
    <message>
        <source>Close startup to tray</source>
        <translation>閉じるときにトレイに格納する</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>アップグレード</translation>
    </message>
    <message>
        <source>Firmware upgrade check</source>
        <translation>ファームウェアの更新を確認</translation>
    </message>
    <message>
        <source>Set config success</source>
        <translation>設定に成功しました</translation>
    </message>
    <message>
        <source>Firmware Info</source>
        <translation>ファームウェア情報</translation>
    </message>
    <message>
        <source>Remap with key?</source>
        <translation>どのキーに？</translation>
    </message>
    <message>
        <source>Enter key?</source>
        <translation>キーを入力してください</translation>
    </message>
    <message>
        <source>Select App</source>
        <translation>アプリを選択</translation>
    </message>
    <message>
        <source>Please select the path where your app is located</source>
        <translation>アプリの場所を選択してください</translation>
    </message>
    <message>
        <source>Select application</source>
        <translation>アプリケーションを選択</translation>
    </message>
    <message>
        <source>Applications (*.desktop)</source>
        <translation>アプリケーション (*.desktop)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>すべてのファイル (*)</translation>
    </message>
    <message>
        <source>Enter text ...</source>
        <translation>テキストを入力…</translation>
    </message>
    <message>
        <source>Mouse Key</source>
        <translation>マウスキー</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>ダウンロード</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>タイプ：</translation>
    </message>
    <message>
        <source>Function:</source>
        <translation>機能：</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>キー</translation>
    </message>
    <message>
        <source>Please select one Key first</source>
        <translation>先にキーを1つ選択してください</translation>
    </message>
    <message>
        <source>Operate successful</source>
        <translation>操作に成功しました</translation>
    </message>
    <message>
        <source>Operate failed, the profile could not be saved</source>
        <translation>操作に失敗しました。プロファイルを保存できません</translation>
    </message>
    <message>
        <source>Setting failed because the text is empty</source>
        <translation>テキストが空のため設定に失敗しました</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Light Press</source>
        <translation>軽押し</translation>
    </message>
    <message>
        <source>Heavy Press</source>
        <translation>強押し</translation>
    </message>
    <message>
        <source>If Win Lock is on:</source>
        <translation>Win ロックがオンのとき：</translation>
    </message>
    <message>
        <source>Disable Windows key</source>
        <translation>Windows キーを無効にする</translation>
    </message>
    <message>
        <source>Disable SHIFT+TAB</source>
        <translation>SHIFT+TAB を無効にする</translation>
    </message>
    <message>
        <source>Disable ALT+TAB</source>
        <translation>ALT+TAB を無効にする</translation>
    </message>
    <message>
        <source>Disable ALT+F4</source>
        <translation>ALT+F4 を無効にする</translation>
    </message>
    <message>
        <source>Light into sleep:</source>
        <translation>ライトのスリープ：</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Keyboard into sleep:</source>
        <translation>キーボードのスリープ：</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>分</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>送信</translation>
    </message>
    <message>
        <source>Reset current profile</source>
        <translation>現在のプロファイルをリセット</translation>
    </message>
    <message>
        <source>Keyboard properties</source>
        <translation>キーボードのプロパティ</translation>
    </message>
    <message>
        <source>Prohibit Sleep</source>
        <translation>スリープを禁止</translation>
    </message>
    <message>
        <source>Saving the Win lock choices failed</source>
        <translation>Win ロックの設定の保存に失敗しました</translation>
    </message>
    <message>
        <source>The desktop&apos;s keyboard settings could not be opened</source>
        <translation>デスクトップのキーボード設定を開けませんでした</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>新規作成</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>インポート</translation>
    </message>
    <message>
        <source>Modify Name</source>
        <translation>名前を変更</translation>
    </message>
    <message>
        <source>Save directory</source>
        <translation>保存先フォルダー</translation>
    </message>
    <message>
        <source>Open profile file</source>
        <translation>プロファイルファイルを開く</translation>
    </message>
    <message>
        <source>Profile files(*.xml)</source>
        <translation>プロファイルファイル(*.xml)</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>ヒント</translation>
    </message>
    <message>
        <source>Whether to reset the current profile?</source>
        <translation>現在のプロファイルをリセットしますか？</translation>
    </message>
    <message>
        <source>%1 already exists. Do you want to replace it?</source>
        <translation>%1 は既に存在します。置き換えますか？</translation>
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
        <source>Download config successful</source>
        <translation>設定のダウンロードに成功しました</translation>
    </message>
    <message>
        <source>Download config failed, Please try again</source>
        <translation>設定のダウンロードに失敗しました。もう一度お試しください</translation>
    </message>
    <message numerus="yes">
        <source>Download refused: %n keys play macros, the keyboard holds %1 macros</source>
        <translation>
            <numerusform>ダウンロードを中止しました: マクロを実行するキーが %n 個あります。キーボードに保存できるマクロは %1 個までです</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Download refused: %n keys are bound to advanced keys, the keyboard holds %1 advanced keys</source>
        <translation>
            <numerusform>ダウンロードを中止しました: 高度なキーに割り当てられたキーが %n 個あります。キーボードに保存できる高度なキーは %1 個までです</numerusform>
        </translation>
    </message>
    <message>
        <source>Left Click</source>
        <translation>左クリック</translation>
    </message>
    <message>
        <source>Center Click</source>
        <translation>中クリック</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>右クリック</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>上へ</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>下へ</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Start record</source>
        <translation>記録開始</translation>
    </message>
    <message>
        <source>Stop record</source>
        <translation>記録停止</translation>
    </message>
    <message>
        <source>Add macro successful</source>
        <translation>マクロを追加しました</translation>
    </message>
    <message>
        <source>Delete macro successful</source>
        <translation>マクロを削除しました</translation>
    </message>
    <message>
        <source>Macro name can&apos;t be empty</source>
        <translation>マクロ名を空にはできません</translation>
    </message>
    <message>
        <source>Modify macro name successful</source>
        <translation>マクロ名を変更しました</translation>
    </message>
    <message>
        <source>Please select a specific location first</source>
        <translation>先に位置を選択してください</translation>
    </message>
    <message>
        <source>Please enter a key</source>
        <translation>キーを入力してください</translation>
    </message>
    <message>
        <source>The record of events has reached the limit</source>
        <translation>記録できるイベント数の上限に達しました</translation>
    </message>
    <message>
        <source>Insert successful</source>
        <translation>挿入しました</translation>
    </message>
    <message>
        <source>Modify successful</source>
        <translation>変更しました</translation>
    </message>
    <message>
        <source>Please select a macro first</source>
        <translation>先にマクロを選択してください</translation>
    </message>
    <message>
        <source>Clear record macro successful</source>
        <translation>マクロの記録をクリアしました</translation>
    </message>
    <message>
        <source>Please select save directory first</source>
        <translation>先に保存先フォルダーを選択してください</translation>
    </message>
    <message>
        <source>Export macro successful</source>
        <translation>マクロをエクスポートしました</translation>
    </message>
    <message>
        <source>Open macro file</source>
        <translation>マクロファイルを開く</translation>
    </message>
    <message>
        <source>Macro files(*.xml)</source>
        <translation>マクロファイル(*.xml)</translation>
    </message>
    <message>
        <source>Import macro failed: the file is damaged</source>
        <translation>インポートに失敗しました：ファイルが破損しています</translation>
    </message>
    <message>
        <source>Import macro successful</source>
        <translation>マクロをインポートしました</translation>
    </message>
    <message>
        <source>Start record macro</source>
        <translation>マクロの記録を開始しました</translation>
    </message>
    <message>
        <source>Stop record macro</source>
        <translation>マクロの記録を停止しました</translation>
    </message>
    <message>
        <source>Assign Macro</source>
        <translation>マクロを割り当て</translation>
    </message>
    <message>
        <source>Assign Profile</source>
        <translation>プロファイルを割り当て</translation>
    </message>
    <message>
        <source>Continous playback on/off</source>
        <translation>連続再生オン/オフ</translation>
    </message>
    <message>
        <source>Play Number</source>
        <translation>再生回数</translation>
    </message>
    <message>
        <source>Play Number 1,2,3...</source>
        <translation>再生回数 1,2,3...</translation>
    </message>
    <message>
        <source>Play Type</source>
        <translation>再生方法</translation>
    </message>
    <message>
        <source>Play multiple times</source>
        <translation>複数回再生</translation>
    </message>
    <message>
        <source>Play once</source>
        <translation>1回再生</translation>
    </message>
    <message>
        <source>Play while assigned key is pressed</source>
        <translation>割り当てキーを押している間再生</translation>
    </message>
    <message>
        <source>There is no macro to assign, please record a macro first</source>
        <translation>割り当てるマクロがありません。先にマクロを記録してください</translation>
    </message>
    <message>
        <source>Brightness:</source>
        <translation>明るさ:</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>速度:</translation>
    </message>
    <message>
        <source>Direction:</source>
        <translation>方向:</translation>
    </message>
    <message>
        <source>Full color</source>
        <translation>フルカラー</translation>
    </message>
    <message>
        <source>Top color</source>
        <translation>上の色</translation>
    </message>
    <message>
        <source>Bottom color</source>
        <translation>下の色</translation>
    </message>
    <message>
        <source>Custom light</source>
        <translation>カスタムライト</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>明るさ</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>Keyboard/Ambient</source>
        <translation>キーボード/アンビエント</translation>
    </message>
    <message>
        <source>The device has no atmosphere lamp</source>
        <translation>このデバイスにはアンビエントライトがありません</translation>
    </message>
    <message>
        <source>DPI</source>
        <translation>DPI</translation>
    </message>
    <message>
        <source>Wave</source>
        <translation>ウェーブ</translation>
    </message>
    <message>
        <source>Custom light name can&apos;t be empty</source>
        <translation>カスタムライトの名前は空にできません</translation>
    </message>
    <message>
        <source>Modify custom light name successful</source>
        <translation>カスタムライトの名前を変更しました</translation>
    </message>
    <message>
        <source>Breath</source>
        <translation>ブリーズ</translation>
    </message>
    <message>
        <source>Neon</source>
        <translation>ネオン</translation>
    </message>
    <message>
        <source>Radar</source>
        <translation>レーダー</translation>
    </message>
    <message>
        <source>Snake</source>
        <translation>スネーク</translation>
    </message>
    <message>
        <source>Reactive</source>
        <translation>リアクティブ</translation>
    </message>
    <message>
        <source>Aurora</source>
        <translation>オーロラ</translation>
    </message>
    <message>
        <source>Ripple</source>
        <translation>リップル</translation>
    </message>
    <message>
        <source>Twinkle</source>
        <translation>きらめき</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>カスタム</translation>
    </message>
    <message>
        <source>Cross</source>
        <translation>クロス</translation>
    </message>
    <message>
        <source>Speed Respond</source>
        <translation>スピード反応</translation>
    </message>
    <message>
        <source>Auto Ripple</source>
        <translation>オートリップル</translation>
    </message>
    <message>
        <source>Striation</source>
        <translation>ストライプ</translation>
    </message>
    <message>
        <source>Fireworks</source>
        <translation>花火</translation>
    </message>
    <message>
        <source>Musical Rhythm</source>
        <translation>ミュージックリズム</translation>
    </message>
    <message>
        <source>Collision</source>
        <translation>コリジョン</translation>
    </message>
    <message>
        <source>1.Into key calibration mode first;</source>
        <translation>1.まずキーキャリブレーションモードに入ります；</translation>
    </message>
    <message>
        <source>2.Select one key;</source>
        <translation>2.キーを1つ選択します；</translation>
    </message>
    <message>
        <source>3.Clicked &quot;Start calibration&quot;;</source>
        <translation>3.「キャリブレーション開始」をクリックします；</translation>
    </message>
    <message>
        <source>4.Press the selected key;</source>
        <translation>4.選択したキーを押します；</translation>
    </message>
    <message>
        <source>5.Return key calibration results;</source>
        <translation>5.キャリブレーション結果が返されます；</translation>
    </message>
    <message>
        <source>Set the required press key duration for triggering.</source>
        <translation>トリガーに必要なキーの押し込み量を設定します。</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>適用</translation>
    </message>
    <message>
        <source>Quick trigger</source>
        <translation>ラピッドトリガー</translation>
    </message>
    <message>
        <source>Sensitivity of pressing and releasing</source>
        <translation>押下と解放の感度</translation>
    </message>
    <message>
        <source>Reset sensitivity</source>
        <translation>感度をリセット</translation>
    </message>
    <message>
        <source>Rate return</source>
        <translation>レポートレート</translation>
    </message>
    <message>
        <source>Key calibration mode</source>
        <translation>キーキャリブレーションモード</translation>
    </message>
    <message>
        <source>Start calibration</source>
        <translation>キャリブレーション開始</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>トリガー</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Customize and adjust your trigger stroke and reset stroke based on your intention to press or release the button.</source>
        <translation>キーを押す・離す意図に合わせて、トリガーストロークとリセットストロークを調整します。</translation>
    </message>
    <message>
        <source>You can separately set the stroke values for quick trigger pressing (triggering) and releasing (resetting).</source>
        <translation>ラピッドトリガーの押下（トリガー）と解放（リセット）のストローク値を個別に設定できます。</translation>
    </message>
    <message>
        <source>When &quot;Single Key&quot; is selected, simply click a certain key to complete key configuration;</source>
        <translation>「シングルキー」を選んだ場合は、キーを1つクリックするだけで設定が完了します；</translation>
    </message>
    <message>
        <source>When &quot;Key Combination&quot; is selected, at least one combination key and one other key need to be selected to complete the input of the combination key, such as L_Shift+A or L_Shift+L_Ctrl+A;</source>
        <translation>「キーの組み合わせ」を選んだ場合は、修飾キーを1つ以上と他のキーを1つ選ぶと入力が完了します（例：L_Shift+A、L_Shift+L_Ctrl+A）；</translation>
    </message>
    <message>
        <source>Trigger points for DKS actions</source>
        <translation>DKS 動作のトリガーポイント</translation>
    </message>
    <message>
        <source>Normal Keys</source>
        <translation>通常キー</translation>
    </message>
    <message>
        <source>Special Keys</source>
        <translation>特殊キー</translation>
    </message>
    <message>
        <source>Single Key</source>
        <translation>シングルキー</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>ホールド</translation>
    </message>
    <message>
        <source>Click</source>
        <translation>クリック</translation>
    </message>
    <message>
        <source>Hold Duration</source>
        <translation>ホールド時間</translation>
    </message>
    <message>
        <source>Senior keys is empty</source>
        <translation>アドバンスドキーがありません</translation>
    </message>
    <message>
        <source>The number of senior keys has reached the maximum</source>
        <translation>アドバンスドキーの数が上限に達しました</translation>
    </message>
    <message>
        <source>Create senior keys successful</source>
        <translation>アドバンスドキーを作成しました</translation>
    </message>
    <message>
        <source>Delete senior keys successful</source>
        <translation>アドバンスドキーを削除しました</translation>
    </message>
    <message>
        <source>Update Firmware</source>
        <translation>ファームウェアの更新</translation>
    </message>
    <message>
        <source>If the firmware is being updated, do not unplug the device!</source>
        <translation>ファームウェアの更新中はデバイスを取り外さないでください！</translation>
    </message>
    <message>
        <source>Update successful</source>
        <translation>更新に成功しました</translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation>更新に失敗しました</translation>
    </message>
    <message>
        <source>Product name:</source>
        <translation>製品名：</translation>
    </message>
    <message>
        <source>Update progress:</source>
        <translation>更新の進行状況：</translation>
    </message>
    <message>
        <source>Current version:</source>
        <translation>現在のバージョン：</translation>
    </message>
    <message>
        <source>New version:</source>
        <translation>新しいバージョン：</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>縮小</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>拡大</translation>
    </message>
    <message>
        <source>Profile menu</source>
        <translation>プロファイルメニュー</translation>
    </message>
    <message>
        <source>Macro menu</source>
        <translation>マクロメニュー</translation>
    </message>
    <message>
        <source>Colour %1</source>
        <translation>色 %1</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>右へ</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>左へ</translation>
    </message>
    <message>
        <source>Disperse</source>
        <translation>拡散</translation>
    </message>
    <message>
        <source>Gather</source>
        <translation>集束</translation>
    </message>
    <message>
        <source>Clockwise</source>
        <translation>時計回り</translation>
    </message>
    <message>
        <source>Anticlockwise</source>
        <translation>反時計回り</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>赤</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>緑</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>青</translation>
    </message>
    <message>
        <source>Key %1</source>
        <translation>キー %1</translation>
    </message>
    <message>
        <source>Close startup to tray (no system tray found)</source>
        <translation>閉じるときにトレイに格納する（システムトレイが見つかりません）</translation>
    </message>
    <message>
        <source>The firmware image is not valid for this keyboard</source>
        <translation>このファームウェアイメージはこのキーボードには使用できません</translation>
    </message>
    <message>
        <source>Reconnect the keyboard</source>
        <translation>キーボードを接続し直してください</translation>
    </message>
    <message>
        <source>Copyright © %1. All rights reserved.</source>
        <translation>Copyright © %1 無断複写・転載を禁じます。</translation>
    </message>
    <message>
        <source>Saving the macro failed</source>
        <translation>マクロを保存できませんでした</translation>
    </message>
    <message>
        <source>The macro name cannot be used as a file name</source>
        <translation>マクロ名はファイル名として使用できません</translation>
    </message>
    <message>
        <source>Import macro failed: the file %1 cannot be opened</source>
        <translation>マクロのインポートに失敗しました: ファイル %1 を開けません</translation>
    </message>
    <message>
        <source>Import macro failed: the file is larger than %1 KiB</source>
        <translation>マクロのインポートに失敗しました: ファイルが %1 KiB を超えています</translation>
    </message>
    <message>
        <source>Import macro failed: the file holds more than %1 events</source>
        <translation>マクロのインポートに失敗しました: ファイルに %1 を超えるイベントがあります</translation>
    </message>
    <message>
        <source>Import macro failed: the store already holds %1 macros</source>
        <translation>マクロのインポートに失敗しました: すでに %1 個のマクロが保存されています</translation>
    </message>
    <message>
        <source>Saving the advanced key failed</source>
        <translation>アドバンストキーを保存できませんでした</translation>
    </message>
    <message>
        <source>Saving the light settings failed</source>
        <translation>ライト設定の保存に失敗しました</translation>
    </message>
    <message>
        <source>Key %1, point %2</source>
        <translation>キー %1、ポイント %2</translation>
    </message>
    <message>
        <source>Hold, as a new press</source>
        <translation>長押し（新しい押下として）</translation>
    </message>
    <message>
        <source>No action</source>
        <translation>動作なし</translation>
    </message>
    <message>
        <source>Another keyboard is in update mode: finish or unplug it, then try again</source>
        <translation>別のキーボードがアップデートモードです：その更新を完了するか取り外してから、もう一度お試しください</translation>
    </message>
    <message>
        <source>Select a macro</source>
        <translation>マクロを選択</translation>
    </message>
    <message>
        <source>Select an advanced key</source>
        <translation>アドバンストキーを選択</translation>
    </message>
    <message>
        <source>Please create or select a macro first</source>
        <translation>先にマクロを作成するか選択してください</translation>
    </message>
    <message numerus="yes">
        <source>Download refused: the macro &quot;%1&quot; has %n events, a key can play at most %2</source>
        <translation>
            <numerusform>ダウンロードを拒否しました：マクロ「%1」には %n 個のイベントがあります。1 つのキーで再生できるのは最大 %2 個です</numerusform>
        </translation>
    </message>
    <message>
        <source>Download refused: the macro &quot;%1&quot; a key plays is missing from the profile; assign the macro to the key again</source>
        <translation>ダウンロードを拒否しました：キーが再生するマクロ「%1」がプロファイルにありません。マクロをキーに割り当て直してください</translation>
    </message>
    <message>
        <source>Download refused: the macro &quot;%1&quot; has a delay of %2 ms, the keyboard holds at most %3 ms</source>
        <translation>ダウンロードを拒否しました：マクロ「%1」には %2 ms の遅延があります。キーボードが保持できるのは最大 %3 ms です</translation>
    </message>
    <message>
        <source>A macro named &quot;%1&quot; exists already</source>
        <translation>「%1」という名前のマクロは既に存在します</translation>
    </message>
    <message numerus="yes">
        <source>This macro has %n events: it can be stored, but not downloaded, since a key can play at most %1 events</source>
        <translation>
            <numerusform>このマクロには %n 個のイベントがあります。保存はできますが、1 つのキーで再生できるのは最大 %1 個のため、ダウンロードはできません</numerusform>
        </translation>
    </message>
    <message>
        <source>This macro has a delay of %1 ms: it can be stored, but not downloaded, since the keyboard holds at most %2 ms</source>
        <translation>このマクロには %1 ms の遅延があります。保存はできますが、キーボードが保持できるのは最大 %2 ms のため、ダウンロードはできません</translation>
    </message>
    <message>
        <source>Add macro failed: the store already holds %1 macros</source>
        <translation>マクロの追加に失敗しました：既に %1 個のマクロが保存されています</translation>
    </message>
    <message>
        <source>Keys that play the macro &quot;%1&quot;: %2. Delete the macro? Those keys get their default function back.</source>
        <translation>マクロ「%1」を再生するキー：%2 個。マクロを削除しますか？これらのキーは既定の機能に戻ります。</translation>
    </message>
    <message>
        <source>Delete macro failed: the keys that play it could not be changed</source>
        <translation>マクロの削除に失敗しました：このマクロを再生するキーを変更できませんでした</translation>
    </message>
    <message>
        <source>The delay can be at most %1 ms</source>
        <translation>遅延は最大 %1 ms です</translation>
    </message>
    <message>
        <source>Import macro failed: the file holds no macro events</source>
        <translation>マクロのインポートに失敗しました：ファイルにマクロイベントがありません</translation>
    </message>
    <message>
        <source>The keyboard in update mode is a %1, not the %2: nothing was written to it. Plug the %2 in to finish its update.</source>
        <translation>更新モードのキーボードは %2 ではなく %1 です。何も書き込んでいません。更新を完了するには %2 を接続してください。</translation>
    </message>
    <message>
        <source>The keyboard in update mode does not say which model it is. Is it the %1 %2? Only then may the %1 firmware be written into it.</source>
        <translation>更新モードのキーボードは自分のモデルを伝えません。これは %1 %2 ですか？その場合に限り %1 のファームウェアを書き込めます。</translation>
    </message>
    <message>
        <source>Nothing was written to the keyboard in update mode.</source>
        <translation>更新モードのキーボードには何も書き込んでいません。</translation>
    </message>
    <message>
        <source>A keyboard waits in its update mode, but not where the %1 %2 was when its update was cut. Is it that %1? Answer Yes only if no other keyboard is in update mode: its update then goes on there.</source>
        <translation>更新モードで待機しているキーボードがありますが、%1 %2 の更新が中断されたときの場所ではありません。それはその %1 ですか？ほかに更新モードのキーボードがない場合に限り「はい」と答えてください。更新はそこで続行されます。</translation>
    </message>
    <message>
        <source>The macro was deleted meanwhile, please choose another one</source>
        <translation>このマクロはすでに削除されています。別のマクロを選択してください</translation>
    </message>
    <message>
        <source>The advanced key was deleted meanwhile, please choose another one</source>
        <translation>この高度なキーはすでに削除されています。別の高度なキーを選択してください</translation>
    </message>
    <message>
        <source>Download refused: the macro &quot;%1&quot; a key plays has no events; record it or assign another macro to the key</source>
        <translation>ダウンロードを拒否しました：キーが再生するマクロ「%1」にイベントがありません。マクロを記録するか、キーに別のマクロを割り当ててください</translation>
    </message>
    <message>
        <source>%1 (cannot be downloaded)</source>
        <translation>%1（ダウンロードできません）</translation>
    </message>
    <message>
        <source>A keyboard waits in its update mode, but it is not known to be the %1 whose update was cut, so nothing is written to it. The record of that update is kept: the update is finished when the %1 waits in its update mode where it was plugged in, or when you answer Yes to the question that Settings &gt; Firmware upgrade check asks.</source>
        <translation>アップデートモードのキーボードがありますが、アップデートが中断された %1 であるかどうか分からないため、何も書き込みません。そのアップデートの記録は保持されています。%1 が接続されていた場所でアップデートモードになったとき、または「設定 &gt; ファームウェアの更新を確認」の質問に「はい」と答えたときに、アップデートが完了します。</translation>
    </message>
    <message>
        <source>The update did not start and nothing was sent to the keyboard: the record that lets a cut update be finished cannot be written. %1</source>
        <translation>アップデートは開始されず、キーボードには何も送信されていません。中断したアップデートを完了するための記録を書き込めません。%1</translation>
    </message>
    <message numerus="yes">
        <source>Download refused: %n keys are bound to advanced keys that no longer exist: %1</source>
        <translation>
            <numerusform>ダウンロードを中止しました: 存在しない高度なキーに割り当てられたキーが %n 個あります: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Download refused: %n keys are bound to advanced keys, this keyboard has none: %1</source>
        <translation>
            <numerusform>ダウンロードを中止しました: 高度なキーに割り当てられたキーが %n 個ありますが、このキーボードには高度なキーがありません: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Download refused: this keyboard cannot perform what these keys are given: %1</source>
        <translation>ダウンロードを中止しました: 次のキーに割り当てられた機能はこのキーボードでは実行できません: %1</translation>
    </message>
    <message>
        <source>Update %1</source>
        <extracomment>%1 is the keyboard&apos;s name as its row shows it.</extracomment>
        <translation>%1 を更新</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>プロファイル</translation>
    </message>
    <message>
        <source>More than one keyboard waits in its update mode, and which one would be written cannot be told: leave only the keyboard to update plugged in, then try again. Each is finished in turn.</source>
        <translation>複数のキーボードが更新モードで待機しており、どれに書き込まれるか判別できません。更新するキーボードだけを接続したままにして、もう一度お試しください。1 台ずつ順に完了します。</translation>
    </message>
    <message>
        <source>An image was written, but the %1 whose update this was did not come back where it was plugged in, so the record of its update is kept: while it waits in its update mode, its update is offered again.</source>
        <translation>イメージは書き込まれましたが、この更新の対象だった %1 が接続されていた場所に戻ってきませんでした。そのため更新の記録は保持されます。更新モードで待機している間、その更新が再び提供されます。</translation>
    </message>
    <message>
        <source>The keyboard is not connected, so nothing was sent to it. Connect it again, then press Update.</source>
        <translation>キーボードが接続されていないため、何も送信されていません。もう一度接続してから［更新］を押してください。</translation>
    </message>
    <message>
        <source>Waiting for the keyboard…</source>
        <translation>キーボードを待っています…</translation>
    </message>
    <message>
        <source>This key cannot be used in a macro: the keyboard has no code for it</source>
        <translation>このキーはマクロに使えません：キーボードにこのキーのコードがありません</translation>
    </message>
    <message>
        <source>Not started: another %1 in update mode could take the image. Unplug it first.</source>
        <extracomment>The line under the Update button of the keyboard whose update did not start. %1 is the keyboard&apos;s model.</extracomment>
        <translation>開始していません：アップデートモードの別の %1 にファームウェアが書き込まれるおそれがあります。先にそれを取り外してください。</translation>
    </message>
</context>
<context>
    <name>SVColorArea</name>
    <message>
        <source>Colour picker</source>
        <translation>カラーピッカー</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>The settings file %1 cannot be read: %2</source>
        <translation>設定ファイル %1 を読み込めません：%2</translation>
    </message>
    <message>
        <source>The settings file %1 is damaged: it is larger than %2 KiB, more than any settings file holds</source>
        <translation>設定ファイル %1 は破損しています：%2 KiB を超えており、どの設定ファイルよりも大きすぎます</translation>
    </message>
    <message>
        <source>The settings file %1 is damaged (line %2)</source>
        <translation>設定ファイル %1 は破損しています（%2 行目）</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be written: it is read-only</source>
        <translation>設定ファイル %1 に書き込めません：読み取り専用です</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be written: %2</source>
        <translation>設定ファイル %1 に書き込めません：%2</translation>
    </message>
    <message>
        <source>The program uses the settings it holds, but changes of the settings are not kept.</source>
        <translation>プログラムはその設定を使用しますが、設定の変更は保存されません。</translation>
    </message>
    <message>
        <source>The program starts with its default settings, and changes of the settings are not kept.</source>
        <translation>プログラムは既定の設定で起動し、設定の変更は保存されません。</translation>
    </message>
    <message>
        <source>%1.
%2 Keep the file as it is, or move it aside with the date in its name and start a new one?</source>
        <translation>%1。
%2 ファイルをそのままにしますか、それとも日付を付けた名前で退避して新しく作成しますか？</translation>
    </message>
</context>
<context>
    <name>StoreFileQuestion</name>
    <message>
        <source>Tip</source>
        <translation>ヒント</translation>
    </message>
    <message>
        <source>Move aside and start anew</source>
        <translation>別名で退避して新しく始める</translation>
    </message>
    <message>
        <source>Keep it</source>
        <translation>そのままにする</translation>
    </message>
    <message>
        <source>%1.
Its content cannot be shown. Keep the file as it is (the page stays empty), or move it aside with the date in its name and start a new one?</source>
        <translation>%1。
内容を表示できません。ファイルをそのまま残しますか（ページは空のままです）、それとも日付付きの名前で退避して新しいファイルを作成しますか？</translation>
    </message>
    <message>
        <source>The file %1 cannot be moved aside</source>
        <translation>ファイル %1 を退避できません</translation>
    </message>
</context>
<context>
    <name>UpdateFirmwareInfoItem</name>
    <message>
        <source>Product name:</source>
        <translation>製品名：</translation>
    </message>
    <message>
        <source>Current version:</source>
        <translation>現在のバージョン：</translation>
    </message>
    <message>
        <source>Update progress:</source>
        <translation>更新の進行状況：</translation>
    </message>
    <message>
        <source>New version:</source>
        <translation>新しいバージョン：</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>完了</translation>
    </message>
</context>
<context>
    <name>hidDeviceJoinFrame</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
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
        <translation>フォーム</translation>
    </message>
</context>
<context>
    <name>lightDealMain</name>
    <message>
        <source>Musical Rhythm cannot hear the sound output: no sound server answers</source>
        <translation>ミュージックリズムは音声出力を聞き取れません：応答するサウンドサーバーがありません</translation>
    </message>
</context>
<context>
    <name>macroMenuToolWidget</name>
    <message>
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Modify Name</source>
        <translation>名前の変更</translation>
    </message>
</context>
</TS>
