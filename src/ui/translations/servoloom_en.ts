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
        <source>named as an output of {kind}, which does not convert its own outputs again</source>
        <translation>Passed over: an earlier result of this conversion.</translation>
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
        <source>the file name makes the roboBASIC label &quot;{found}&quot;, which is no valid label (a letter, then letters, digits and _): it is written as &quot;{expected}&quot;</source>
        <translation>The file name makes the roboBASIC label &quot;{found}&quot;, which is no valid label (a letter, then letters, digits and _): it is written as &quot;{expected}&quot;.</translation>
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
        <source>not a motion: no script, roboBASIC or .srm statement in it</source>
        <translation>Not a motion: there is no script, roboBASIC or .srm statement in it.</translation>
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
    <message>
        <source>profile key &quot;{found}&quot; is given again (first on line {expected}): the later value is used</source>
        <translation>Profile key &quot;{found}&quot; is given again (first on line {expected}): the later value is used.</translation>
    </message>
    <message>
        <source>a profile key given again: the later value is used</source>
        <translation>A profile key is given again: the later value is used.</translation>
    </message>
    <message>
        <source>skipped: {message}</source>
        <translation>skipped: {message}</translation>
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
    <name>servoloom::KeyFrameModel</name>
    <message>
        <source>開始姿勢</source>
        <translation>Starting pose</translation>
    </message>
    <message>
        <source>%1フレーム</source>
        <translation>%1 frames</translation>
    </message>
    <message>
        <source>フレーム %1</source>
        <translation>Frame %1</translation>
    </message>
    <message>
        <source>この前のフレームからの長さ（フレーム、1秒は33フレーム）</source>
        <translation>The length from the frame before (frames, 33 a second)</translation>
    </message>
    <message>
        <source>止まっている長さ（ミリ秒）</source>
        <translation>How long the pose is held (milliseconds)</translation>
    </message>
    <message>
        <source>この動きのSPEED（1～15、大きいほど速い）</source>
        <translation>The SPEED of this move (1 to 15, higher is faster)</translation>
    </message>
    <message>
        <source>秒</source>
        <translation>s</translation>
    </message>
    <message>
        <source>ステップ</source>
        <translation>Step</translation>
    </message>
    <message>
        <source>フレームの時刻（秒）</source>
        <translation>The time of the frame (seconds)</translation>
    </message>
    <message>
        <source>このフレームへ動くステップ：SPEEDかDELAY、または長さ</source>
        <translation>The step to this frame: its SPEED or DELAY, or its length</translation>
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
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>キーフレームを挿入</source>
        <translation>Insert key frame</translation>
    </message>
    <message>
        <source>カーソルの位置の姿勢をキーフレームとして挿入します</source>
        <translation>Inserts the pose at the cursor as a key frame</translation>
    </message>
    <message>
        <source>キーフレームを複製</source>
        <translation>Duplicate key frames</translation>
    </message>
    <message>
        <source>選んだキーフレームを、最後に選んだものの後ろへ複製します</source>
        <translation>Copies the selected key frames after the last of them</translation>
    </message>
    <message>
        <source>キーフレームを削除</source>
        <translation>Delete key frames</translation>
    </message>
    <message>
        <source>選んだキーフレームとそこへのステップを削除します</source>
        <translation>Deletes the selected key frames and the steps to them</translation>
    </message>
    <message>
        <source>キーフレームを前へ</source>
        <translation>Move key frames earlier</translation>
    </message>
    <message>
        <source>選んだ姿勢を一つ前のキーフレームと入れ替えます</source>
        <translation>Swaps the selected poses with the key frame before</translation>
    </message>
    <message>
        <source>キーフレームを後ろへ</source>
        <translation>Move key frames later</translation>
    </message>
    <message>
        <source>選んだ姿勢を一つ後ろのキーフレームと入れ替えます</source>
        <translation>Swaps the selected poses with the key frame after</translation>
    </message>
    <message>
        <source>値を1上げる</source>
        <translation>Raise value by 1</translation>
    </message>
    <message>
        <source>選んだチャンネルの値を1上げます</source>
        <translation>Raises the selected channel by 1</translation>
    </message>
    <message>
        <source>値を1下げる</source>
        <translation>Lower value by 1</translation>
    </message>
    <message>
        <source>選んだチャンネルの値を1下げます</source>
        <translation>Lowers the selected channel by 1</translation>
    </message>
    <message>
        <source>値をずらす...</source>
        <translation>Offset values...</translation>
    </message>
    <message>
        <source>選んだフレームとチャンネルの値に同じ数を足します</source>
        <translation>Adds the same number to every selected frame and channel</translation>
    </message>
    <message>
        <source>ステップの長さ／SPEED...</source>
        <translation>Step length / SPEED...</translation>
    </message>
    <message>
        <source>選んだフレームへ動くステップのSPEED、または止まる長さを変えます</source>
        <translation>Changes the SPEED of the step to the selected frame, or how long it holds</translation>
    </message>
    <message>
        <source>クリップとしてコピー</source>
        <translation>Copy as clip</translation>
    </message>
    <message>
        <source>選んだキーフレームをroboBASICのクリップとしてクリップボードへコピーします</source>
        <translation>Copies the selected key frames to the clipboard as a roboBASIC clip</translation>
    </message>
    <message>
        <source>クリップを貼り付け</source>
        <translation>Paste clip</translation>
    </message>
    <message>
        <source>クリップボードのクリップを、カーソルの位置へキーフレームとして貼り付けます</source>
        <translation>Pastes the clip on the clipboard as key frames at the cursor</translation>
    </message>
    <message>
        <source>制限に合わせる</source>
        <translation>Fit to limits</translation>
    </message>
    <message>
        <source>範囲外の値を範囲に収め、サーボ速度より速いステップを遅くします</source>
        <translation>Clamps values to their ranges and slows steps faster than the servo speed</translation>
    </message>
    <message>
        <source>ファイルの形式のまま上書き保存します</source>
        <translation>Saves over the file in its own format</translation>
    </message>
    <message>
        <source>曲線</source>
        <translation>Curves</translation>
    </message>
    <message>
        <source>クリックで時刻を選びます。キーフレームの点をドラッグすると値が変わります</source>
        <translation>Click to choose a time; drag a key frame point to change its value</translation>
    </message>
    <message>
        <source>ロボットの姿勢</source>
        <translation>Robot pose</translation>
    </message>
    <message>
        <source>カーソルの時刻のロボットの姿勢</source>
        <translation>The robot posed at the cursor</translation>
    </message>
    <message>
        <source>キーフレーム一覧</source>
        <translation>Key frames</translation>
    </message>
    <message>
        <source>キーフレームごとの時刻、ステップと24の値。値をダブルクリックすると変えられます</source>
        <translation>Each key frame with its time, step and 24 values; double-click a value to change it</translation>
    </message>
    <message>
        <source>表示するチャンネルを選びます</source>
        <translation>Chooses the channels shown</translation>
    </message>
    <message>
        <source>時刻</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>カーソルの時刻</source>
        <translation>The time of the cursor</translation>
    </message>
    <message>
        <source>再生速度</source>
        <translation>Playing speed</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Warnings</translation>
    </message>
    <message>
        <source>ファイルを読んだときの警告</source>
        <translation>Warnings from reading the file</translation>
    </message>
    <message>
        <source>貼り付けたクリップ：%1</source>
        <translation>Pasted clip: %1</translation>
    </message>
    <message>
        <source>%1への変更を保存しますか？</source>
        <translation>Save the changes to %1?</translation>
    </message>
    <message>
        <source>取り消し：%1</source>
        <translation>Undo %1</translation>
    </message>
    <message>
        <source>やり直し：%1</source>
        <translation>Redo %1</translation>
    </message>
    <message>
        <source>値を変える</source>
        <translation>Change value</translation>
    </message>
    <message>
        <source>値を上げる</source>
        <translation>Raise value</translation>
    </message>
    <message>
        <source>値を下げる</source>
        <translation>Lower value</translation>
    </message>
    <message>
        <source>値を%1ずらす</source>
        <translation>Offset values by %1</translation>
    </message>
    <message>
        <source>値をずらす</source>
        <translation>Offset values</translation>
    </message>
    <message>
        <source>選んだ値に足す数（マイナスで減らす）：</source>
        <translation>Number to add to the selected values (negative to lower):</translation>
    </message>
    <message>
        <source>SPEEDを%1にする</source>
        <translation>Set SPEED %1</translation>
    </message>
    <message>
        <source>ステップの長さを変える</source>
        <translation>Change step length</translation>
    </message>
    <message>
        <source>ステップの長さ</source>
        <translation>Step length</translation>
    </message>
    <message>
        <source>長さ（フレーム、1秒は33フレーム）：</source>
        <translation>Length (frames, 33 a second):</translation>
    </message>
    <message>
        <source>止まる長さ（DELAY、ミリ秒）：</source>
        <translation>Hold (DELAY, milliseconds):</translation>
    </message>
    <message>
        <source>SPEED（1～15、大きいほど速い）：</source>
        <translation>SPEED (1 to 15, higher is faster):</translation>
    </message>
    <message>
        <source>点をドラッグする</source>
        <translation>Drag point</translation>
    </message>
    <message>
        <source>%1個のキーフレームをroboBASICのクリップとしてコピーしました。</source>
        <translation>Copied %1 key frames as a roboBASIC clip.</translation>
    </message>
    <message>
        <source>クリップボードにモーションがありません。</source>
        <translation>The clipboard holds no motion.</translation>
    </message>
    <message>
        <source>%1個のキーフレームを貼り付けました。</source>
        <translation>Pasted %1 key frames.</translation>
    </message>
    <message>
        <source>制限に合わせました：%1個の値を範囲に収め、%2個のステップを遅くしました（%3秒長くなりました）。</source>
        <translation>Fitted to the limits: %1 values clamped, %2 steps slowed (%3 s longer).</translation>
    </message>
    <message>
        <source>このモーションはすでに制限の中にあります。</source>
        <translation>This motion is already within the limits.</translation>
    </message>
    <message>
        <source>%1個のステップはSPEED 1でもまだ速すぎます。</source>
        <translation>%1 steps are still too fast at SPEED 1.</translation>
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
