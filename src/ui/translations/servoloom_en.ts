<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>servoloom::ConversionDrivers</name>
    <message>
        <source>終了しました...</source>
        <translation>Finished.</translation>
    </message>
    <message>
        <source>完成！ %1というファイル名で保存しました...</source>
        <translation>Done! Saved as %1.</translation>
    </message>
    <message>
        <source>%1というファイル名で保存できませんでした...</source>
        <translation>Could not save %1.</translation>
    </message>
</context>
<context>
    <name>servoloom::FileTypes</name>
    <message>
        <source>テキストファイル</source>
        <translation>Text files</translation>
    </message>
    <message>
        <source>roboScript・プログラミング・シミュレータのファイル</source>
        <translation>roboScript and Programming Simulator scripts</translation>
    </message>
    <message>
        <source>roboBASICのプログラム</source>
        <translation>roboBASIC programs</translation>
    </message>
    <message>
        <source>SimROBOTのモーションファイル</source>
        <translation>SimROBOT motion files</translation>
    </message>
</context>
<context>
    <name>servoloom::MenuBar1</name>
    <message>
        <source>ファイル</source>
        <translation>File</translation>
    </message>
    <message>
        <source>終了</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>編集</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>取り消し</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>カット</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>コピー</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>ペースト</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>クリア</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Servoloomについて...</source>
        <translation>About Servoloom...</translation>
    </message>
    <message>
        <source>言語 (Language)</source>
        <translation>Language</translation>
    </message>
</context>
<context>
    <name>servoloom::Messages</name>
    <message>
        <source>roboScriptのファイルでないかもしれません....</source>
        <translation>This does not look like a roboScript file.</translation>
    </message>
    <message>
        <source>プログラミング・シミュレータのファイルでないかもしれません....</source>
        <translation>This does not look like a Programming Simulator file.</translation>
    </message>
    <message>
        <source>rsfファイルでないようです...</source>
        <translation>This does not look like a roboScript or Programming Simulator file.</translation>
    </message>
</context>
<context>
    <name>servoloom::QtPlatform</name>
    <message>
        <source>名前を付けて保存</source>
        <translation>Save As</translation>
    </message>
    <message>
        <source>変換するファイルを選んでください</source>
        <translation>Choose a file to convert</translation>
    </message>
    <message>
        <source>変換するフォルダを選んでください</source>
        <translation>Choose a folder to convert</translation>
    </message>
</context>
<context>
    <name>servoloom::SettingsPanel</name>
    <message>
        <source>Speedの値を最大速度の値を元に変換します</source>
        <translation>Recompute SPEED from the max speed</translation>
    </message>
    <message>
        <source>MOVEの値を反転した値に変換します</source>
        <translation>Invert the MOVE values</translation>
    </message>
    <message>
        <source>チェックを入れたモータが変換対象です。</source>
        <translation>Checked motors are inverted.</translation>
    </message>
    <message>
        <source>チェックのないモータは変換されません。</source>
        <translation>Unchecked motors are left as they are.</translation>
    </message>
    <message>
        <source>モータの回転方向（DIR）の1/0を設定します</source>
        <translation>Set each motor's direction bit (DIR)</translation>
    </message>
    <message>
        <source>チェックを入れると１に、外すと０になります。</source>
        <translation>Checked gives 1, unchecked gives 0.</translation>
    </message>
    <message>
        <source>これに連動してMOVEの値の変換も行われます。</source>
        <translation>MOVE values are inverted to match.</translation>
    </message>
    <message>
        <source>roboScript -&gt; プログラミング・シミュレータ</source>
        <translation>roboScript -&gt; Programming Simulator</translation>
    </message>
    <message>
        <source>プログラミング・シミュレータ -&gt; roboScript</source>
        <translation>Programming Simulator -&gt; roboScript</translation>
    </message>
    <message>
        <source>プログラミング・シミュレータ -&gt; roboBASIC</source>
        <translation>Programming Simulator -&gt; roboBASIC</translation>
    </message>
    <message>
        <source>roboBASICモーションクリップ -&gt; SimROBOT</source>
        <translation>roboBASIC motion clip -&gt; SimROBOT</translation>
    </message>
    <message>
        <source>SimROBOT -&gt; roboBASICモーションクリップ</source>
        <translation>SimROBOT -&gt; roboBASIC motion clip</translation>
    </message>
    <message>
        <source>SimROBOT -&gt; roboBASIC</source>
        <translation>SimROBOT -&gt; roboBASIC</translation>
    </message>
    <message>
        <source>変換しない（SPEED／MOVEなどの値を変換）</source>
        <translation>Same format (SPEED, MOVE... values only)</translation>
    </message>
    <message>
        <source>ファイルを変換</source>
        <translation>Convert File</translation>
    </message>
    <message>
        <source>フォルダ内を変換</source>
        <translation>Convert Folder</translation>
    </message>
    <message>
        <source>クリップを変換</source>
        <translation>Convert Clip</translation>
    </message>
    <message>
        <source>度／秒</source>
        <translation>deg/s</translation>
    </message>
    <message>
        <source>SPEED値の変換を行う</source>
        <translation>Recompute SPEED values</translation>
    </message>
    <message>
        <source>最大速度：</source>
        <translation>Max speed:</translation>
    </message>
    <message>
        <source>倍する</source>
        <translation>times</translation>
    </message>
    <message>
        <source>DELAY/WAIT値の変換を行う</source>
        <translation>Multiply DELAY/WAIT values</translation>
    </message>
</context>
<context>
    <name>servoloom::Window1</name>
    <message>
        <source>roboScriptファイルをプログラミング・シミュレータ用ファイルに書き換えます...</source>
        <translation>Rewrites a roboScript file as a Programming Simulator file</translation>
    </message>
    <message>
        <source>プログラミング・シミュレータ用ファイルをroboScriptファイルに書き換えます...</source>
        <translation>Rewrites a Programming Simulator file as a roboScript file</translation>
    </message>
    <message>
        <source>プログラミング・シミュレータ用ファイルをroboBASICファイルに書き換えます...</source>
        <translation>Rewrites a Programming Simulator file as a roboBASIC program</translation>
    </message>
    <message>
        <source>変換の種類</source>
        <translation>Conversion</translation>
    </message>
    <message>
        <source>モータの回転方向（DIR）の設定を選びます</source>
        <translation>Set all direction bits (DIR) at once</translation>
    </message>
    <message>
        <source>roboBASICデフォルトのDIR設定にする</source>
        <translation>roboBASIC's default DIR bits</translation>
    </message>
    <message>
        <source>プログラミング・シミュレータのDIR設定にする</source>
        <translation>Programming Simulator's DIR bits (all 1)</translation>
    </message>
    <message>
        <source>変換の設定</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>数値ではありません。%1として読みます。</source>
        <translation>Not a number: read as %1.</translation>
    </message>
</context>
<context>
    <name>servoloom::Window2</name>
    <message>
        <source>MITライセンス</source>
        <translation>MIT License</translation>
    </message>
</context>
</TS>
