<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>MotionMessages</name>
    <message>
        <source>roboScript</source>
        <translation>roboScript</translation>
    </message>
    <message>
        <source>プログラミング・シミュレータ</source>
        <translation>Programming Simulator</translation>
    </message>
    <message>
        <source>roboBASICモーションクリップ</source>
        <translation>roboBASIC clip</translation>
    </message>
    <message>
        <source>roboBASICプログラム</source>
        <translation>roboBASIC program</translation>
    </message>
    <message>
        <source>SimROBOT</source>
        <translation>SimROBOT</translation>
    </message>
    <message>
        <source>不明な形式</source>
        <translation>unknown format</translation>
    </message>
</context>
<context>
    <name>servoloom::ConversionDrivers</name>
    <message>
        <source>クリップボード</source>
        <translation>Clipboard</translation>
    </message>
    <message>
        <source>中止しました...</source>
        <translation>Cancelled.</translation>
    </message>
    <message>
        <source>ドロップしたテキスト</source>
        <translation>Dropped text</translation>
    </message>
</context>
<context>
    <name>servoloom::Diagnostic</name>
    <message>
        <source>not a roboScript script</source>
        <translation>This does not look like a roboScript file.</translation>
    </message>
    <message>
        <source>not a Programming Simulator script</source>
        <translation>This does not look like a Programming Simulator file.</translation>
    </message>
    <message>
        <source>neither a roboScript nor a Programming Simulator script</source>
        <translation>This does not look like a roboScript or Programming Simulator file.</translation>
    </message>
    <message>
        <source>nothing to convert: the text is empty</source>
        <translation>There is nothing to convert.</translation>
    </message>
    <message>
        <source>cannot be read: {detail}</source>
        <translation>Could not read the file ({detail}).</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>Could not read the file.</translation>
    </message>
    <message>
        <source>not a regular file (only regular files are read)</source>
        <translation>Not read: this is not an ordinary file.</translation>
    </message>
    <message>
        <source>larger than the input size limit of {detail} bytes (see --max-input-size)</source>
        <translation>The file is too large (the limit is {detail} bytes).</translation>
    </message>
    <message>
        <source>larger than the input size limit (see --max-input-size)</source>
        <translation>The file is too large.</translation>
    </message>
    <message>
        <source>does not fit in memory</source>
        <translation>There was not enough memory.</translation>
    </message>
    <message>
        <source>no such file or folder</source>
        <translation>The file does not exist.</translation>
    </message>
    <message>
        <source>not a SimROBOT motion: the name lacks &quot;.srm&quot;</source>
        <translation>Not read as a SimROBOT file: its name does not contain &quot;.srm&quot;.</translation>
    </message>
    <message>
        <source>no text to read</source>
        <translation>There is no text on the clipboard.</translation>
    </message>
    <message>
        <source>not converted: {target} cannot be written: {detail}</source>
        <translation>Could not save the result ({detail}).</translation>
    </message>
    <message>
        <source>not converted: {target} cannot be written</source>
        <translation>Could not save the result.</translation>
    </message>
    <message>
        <source>not converted: its output {detail} is an input of this run and is never overwritten</source>
        <translation>Not saved: the result would replace {detail-name}, which is being converted.</translation>
    </message>
    <message>
        <source>not converted: its output {target} is already the output of {detail}</source>
        <translation>Not converted: the result would have the same name as that of {detail-name}.</translation>
    </message>
    <message>
        <source>not converted: {target} is not a regular file and is never replaced</source>
        <translation>Not saved: the existing file of that name is not an ordinary file.</translation>
    </message>
    <message>
        <source>not converted: {target} is read-only and is not replaced</source>
        <translation>Not saved: the existing file of that name is write-protected.</translation>
    </message>
    <message>
        <source>no destination for the output: give -o FILE or -o -</source>
        <translation>There is nowhere to save the result.</translation>
    </message>
    <message>
        <source>the folder cannot be listed: {detail}</source>
        <translation>Could not read the folder ({detail}).</translation>
    </message>
    <message>
        <source>the folder cannot be listed</source>
        <translation>Could not read the folder.</translation>
    </message>
    <message>
        <source>no entry whose name contains &quot;.rsf&quot;: nothing to convert</source>
        <translation>The folder holds no file whose name contains &quot;.rsf&quot;.</translation>
    </message>
    <message>
        <source>not converted: {kind} does not convert the scripts of a folder</source>
        <translation>This kind of conversion does not take a folder.</translation>
    </message>
    <message>
        <source>not converted: the run was stopped</source>
        <translation>Not converted: the run was cancelled.</translation>
    </message>
    <message>
        <source>SPEED given by a variable ({detail}) is read as 0, the slowest speed</source>
        <translation>SPEED given by a variable ({detail}) is read as 0, the slowest speed.</translation>
    </message>
    <message>
        <source>SPEED given by a variable is read as 0, the slowest speed</source>
        <translation>SPEED given by a variable is read as 0, the slowest speed.</translation>
    </message>
    <message>
        <source>MOVE row with {found} values where it has {expected} channels: every later channel may be shifted</source>
        <translation>MOVE row with {found} values where it has {expected} channels: every later channel may be shifted.</translation>
    </message>
    <message>
        <source>MOVE row with another number of values than channels: every later channel may be shifted</source>
        <translation>A MOVE row has another number of values than channels: every later channel may be shifted.</translation>
    </message>
    <message>
        <source>{detail}: GOSUB, RETURN, FOR and labels are not followed; every routine is read in text order</source>
        <translation>{detail}: GOSUB, RETURN, FOR and labels are not followed; every routine is read in text order.</translation>
    </message>
    <message>
        <source>GOSUB, RETURN, FOR and labels are not followed; every routine is read in text order</source>
        <translation>GOSUB, RETURN, FOR and labels are not followed; every routine is read in text order.</translation>
    </message>
    <message>
        <source>DELAY {detail} is shorter than one frame and vanishes</source>
        <translation>DELAY {detail} is shorter than one frame and vanishes.</translation>
    </message>
    <message>
        <source>a DELAY shorter than one frame vanishes</source>
        <translation>A DELAY shorter than one frame vanishes.</translation>
    </message>
    <message>
        <source>SPEED {detail} is above 15</source>
        <translation>SPEED {detail} is above 15.</translation>
    </message>
    <message>
        <source>a SPEED above 15</source>
        <translation>A SPEED is above 15.</translation>
    </message>
    <message>
        <source>the file name makes the roboBASIC label &quot;{detail}&quot;, which is no valid label (a letter, then letters, digits and _)</source>
        <translation>The file name makes the roboBASIC label &quot;{detail}&quot;, which is no valid label (a letter, then letters, digits and _).</translation>
    </message>
    <message>
        <source>the file name makes no valid roboBASIC label (a letter, then letters, digits and _)</source>
        <translation>The file name makes no valid roboBASIC label (a letter, then letters, digits and _).</translation>
    </message>
    <message>
        <source>&quot;{detail}&quot; is not part of the motion: it is skipped</source>
        <translation>&quot;{detail}&quot; is not part of the motion: it is skipped.</translation>
    </message>
    <message>
        <source>a statement that is not part of the motion is skipped</source>
        <translation>A statement that is not part of the motion is skipped.</translation>
    </message>
    <message>
        <source>profile line not understood ({detail}): it is ignored</source>
        <translation>Profile line not understood ({detail}): it is ignored.</translation>
    </message>
    <message>
        <source>a profile line not understood is ignored</source>
        <translation>A profile line not understood is ignored.</translation>
    </message>
    <message>
        <source>unknown profile key &quot;{detail}&quot;: it is ignored</source>
        <translation>Unknown profile key &quot;{detail}&quot;: it is ignored.</translation>
    </message>
    <message>
        <source>an unknown profile key is ignored</source>
        <translation>An unknown profile key is ignored.</translation>
    </message>
    <message>
        <source>line {line}: {message}</source>
        <translation>line {line}: {message}</translation>
    </message>
    <message>
        <source>warning: {message}</source>
        <translation>warning: {message}</translation>
    </message>
</context>
<context>
    <name>servoloom::FigureView</name>
    <message>
        <source>正面</source>
        <translation>Front</translation>
    </message>
    <message>
        <source>右側面</source>
        <translation>Right side</translation>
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
    <message>
        <source>モーションビュー...</source>
        <translation>Motion view...</translation>
    </message>
</context>
<context>
    <name>servoloom::MotionView</name>
    <message>
        <source>ファイル</source>
        <translation>File</translation>
    </message>
    <message>
        <source>開く...</source>
        <translation>Open...</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>再生</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>再生／一時停止</source>
        <translation>Play / Pause</translation>
    </message>
    <message>
        <source>次のフレーム</source>
        <translation>Next frame</translation>
    </message>
    <message>
        <source>前のフレーム</source>
        <translation>Previous frame</translation>
    </message>
    <message>
        <source>先頭へ</source>
        <translation>To the start</translation>
    </message>
    <message>
        <source>末尾へ</source>
        <translation>To the end</translation>
    </message>
    <message>
        <source>速度：</source>
        <translation>Speed:</translation>
    </message>
    <message>
        <source>%1倍</source>
        <translation>%1x</translation>
    </message>
    <message>
        <source>変換結果を重ねる</source>
        <translation>Ghost of the conversion</translation>
    </message>
    <message>
        <source>メインウィンドウで選んだ変換の結果を、ファイルを書かずに元のモーションの上へ破線で重ねます</source>
        <translation>Draws what the conversion chosen in the main window would make, dashed over the original, without writing a file</translation>
    </message>
    <message>
        <source>チャンネル</source>
        <translation>Channels</translation>
    </message>
    <message>
        <source>モーションファイルをここにドロップするか、「ファイル」の「開く...」で選んでください。</source>
        <translation>Drop a motion file here, or choose File &gt; Open...</translation>
    </message>
    <message>
        <source>モーションビュー</source>
        <translation>Motion view</translation>
    </message>
    <message>
        <source>%1 - モーションビュー</source>
        <translation>%1 - Motion view</translation>
    </message>
    <message>
        <source>%1  %2、%3フレーム、%4秒</source>
        <translation>%1  %2, %3 frames, %4 s</translation>
    </message>
    <message>
        <source>モーションを開く</source>
        <translation>Open a motion</translation>
    </message>
    <message>
        <source>モーション (*.rsf *.bas *.srm *.txt);;すべてのファイル (*)</source>
        <translation>Motions (*.rsf *.bas *.srm *.txt);;All files (*)</translation>
    </message>
    <message>
        <source>表示できる変換がありません</source>
        <translation>no conversion to show</translation>
    </message>
    <message>
        <source>変換の種類%1（%2）</source>
        <translation>kind %1 (%2)</translation>
    </message>
    <message>
        <source>破線：%1の結果</source>
        <translation>dashed: %1</translation>
    </message>
    <message>
        <source>%1はこのファイルを変換できません</source>
        <translation>%1 does not take this file</translation>
    </message>
    <message>
        <source>%1秒</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>フレーム</source>
        <translation>frame</translation>
    </message>
    <message>
        <source>%1秒  フレーム %2</source>
        <translation>%1 s  frame %2</translation>
    </message>
    <message>
        <source>%1秒 / %2秒   フレーム %3   キーフレーム %4／%5</source>
        <translation>%1 s / %2 s   frame %3   key frame %4 of %5</translation>
    </message>
    <message>
        <source>一時停止</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>名前を付けて保存...</source>
        <translation>Save as...</translation>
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
        <source>やり直し</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>左右を入れ替える</source>
        <translation>Mirror left and right</translation>
    </message>
    <message>
        <source>逆から再生する</source>
        <translation>Reverse</translation>
    </message>
    <message>
        <source>時間を伸縮する...</source>
        <translation>Time scale...</translation>
    </message>
    <message>
        <source>時間を%1倍にする</source>
        <translation>Time scale %1</translation>
    </message>
    <message>
        <source>時間を伸縮する</source>
        <translation>Time scale</translation>
    </message>
    <message>
        <source>時間を何倍にしますか（0.1～10。2なら半分の速さ）：</source>
        <translation>Multiply the times by (0.1 to 10; 2 plays at half speed):</translation>
    </message>
    <message>
        <source>%1 (*%2)</source>
        <translation>%1 (*%2)</translation>
    </message>
    <message>
        <source>名前を付けて保存</source>
        <translation>Save As</translation>
    </message>
    <message>
        <source>%1に保存できませんでした。</source>
        <translation>Could not save %1.</translation>
    </message>
    <message>
        <source>%1に保存しました。</source>
        <translation>Saved %1.</translation>
    </message>
    <message>
        <source>範囲外</source>
        <translation>outside its range</translation>
    </message>
    <message>
        <source>%1度／秒より速い</source>
        <translation>faster than %1 deg/s</translation>
    </message>
</context>
<context>
    <name>servoloom::QtDialogs</name>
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
    <name>servoloom::ReportText</name>
    <message>
        <source>次の点に注意してください:</source>
        <translation>Please note:</translation>
    </message>
    <message>
        <source>変換できませんでした...</source>
        <translation>Could not convert.</translation>
    </message>
    <message>
        <source>完成！ %1というファイル名で保存しました...</source>
        <translation>Done! Saved as %1.</translation>
    </message>
    <message>
        <source>終了しました...</source>
        <translation>Finished.</translation>
    </message>
    <message>
        <source>変換できたファイルはありません...</source>
        <translation>No file was converted.</translation>
    </message>
    <message numerus="yes">
        <source>%n個のファイルを変換しました。</source>
        <translation>
            <numerusform>%n file converted.</numerusform>
            <numerusform>%n files converted.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n個のファイルを変換できませんでした:</source>
        <translation>
            <numerusform>%n file could not be converted:</numerusform>
            <numerusform>%n files could not be converted:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>  ほか%n個</source>
        <translation>
            <numerusform>  and %n more</numerusform>
            <numerusform>  and %n more</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>中止したので、%n個のファイルは変換していません。</source>
        <translation>
            <numerusform>Cancelled: %n file was not converted.</numerusform>
            <numerusform>Cancelled: %n files were not converted.</numerusform>
        </translation>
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
        <translation>Set each motor&apos;s direction bit (DIR)</translation>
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
        <translation>roboBASIC&apos;s default DIR bits</translation>
    </message>
    <message>
        <source>プログラミング・シミュレータのDIR設定にする</source>
        <translation>Programming Simulator&apos;s DIR bits (all 1)</translation>
    </message>
    <message>
        <source>変換の設定</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>数値ではありません。%1として読みます。</source>
        <translation>Not a number: read as %1.</translation>
    </message>
    <message>
        <source>中止</source>
        <translation>Cancel</translation>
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
