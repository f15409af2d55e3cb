<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>servoloom::Diagnostic</name>
    <message>
        <source>not a roboScript script</source>
        <translation>roboScriptのファイルでないかもしれません....</translation>
    </message>
    <message>
        <source>not a Programming Simulator script</source>
        <translation>プログラミング・シミュレータのファイルでないかもしれません....</translation>
    </message>
    <message>
        <source>neither a roboScript nor a Programming Simulator script</source>
        <translation>rsfファイルでないようです...</translation>
    </message>
    <message>
        <source>nothing to convert: the text is empty</source>
        <translation>変換する内容がありません...</translation>
    </message>
    <message>
        <source>cannot be read: {detail}</source>
        <translation>ファイルを読めませんでした（{detail}）...</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>ファイルを読めませんでした...</translation>
    </message>
    <message>
        <source>not a regular file (only regular files are read)</source>
        <translation>普通のファイルではないので読みません...</translation>
    </message>
    <message>
        <source>larger than the input size limit of {detail} bytes (see --max-input-size)</source>
        <translation>ファイルが大きすぎます（上限 {detail} バイト）...</translation>
    </message>
    <message>
        <source>larger than the input size limit (see --max-input-size)</source>
        <translation>ファイルが大きすぎます...</translation>
    </message>
    <message>
        <source>does not fit in memory</source>
        <translation>メモリが足りませんでした...</translation>
    </message>
    <message>
        <source>no such file or folder</source>
        <translation>ファイルが見つかりません...</translation>
    </message>
    <message>
        <source>not a SimROBOT motion: the name lacks &quot;.srm&quot;</source>
        <translation>名前に「.srm」が含まれないので、SimROBOTファイルとして読めません...</translation>
    </message>
    <message>
        <source>no text to read</source>
        <translation>クリップボードにテキストがありません...</translation>
    </message>
    <message>
        <source>not converted: {target} cannot be written: {detail}</source>
        <translation>保存できませんでした（{detail}）...</translation>
    </message>
    <message>
        <source>not converted: {target} cannot be written</source>
        <translation>保存できませんでした...</translation>
    </message>
    <message>
        <source>not converted: its output {detail} is an input of this run and is never overwritten</source>
        <translation>保存先が変換するファイルの{detail-name}なので、上書きしません...</translation>
    </message>
    <message>
        <source>not converted: its output {target} is already the output of {detail}</source>
        <translation>{detail-name}の変換結果と同じ名前になるので、変換しません...</translation>
    </message>
    <message>
        <source>not converted: {target} is not a regular file and is never replaced</source>
        <translation>保存先が普通のファイルではないので、置き換えません...</translation>
    </message>
    <message>
        <source>not converted: {target} is read-only and is not replaced</source>
        <translation>保存先が書き込み禁止なので、置き換えません...</translation>
    </message>
    <message>
        <source>no destination for the output: give -o FILE or -o -</source>
        <translation>保存先がありません...</translation>
    </message>
    <message>
        <source>the folder cannot be listed: {detail}</source>
        <translation>フォルダを読めませんでした（{detail}）...</translation>
    </message>
    <message>
        <source>the folder cannot be listed</source>
        <translation>フォルダを読めませんでした...</translation>
    </message>
    <message>
        <source>no entry whose name contains &quot;.rsf&quot;: nothing to convert</source>
        <translation>名前に「.rsf」を含むファイルがフォルダにありません...</translation>
    </message>
    <message>
        <source>not converted: {kind} does not convert the scripts of a folder</source>
        <translation>この変換の種類ではフォルダを変換できません...</translation>
    </message>
    <message>
        <source>named as an output of {kind}, which does not convert its own outputs again</source>
        <translation>以前の変換で書き出したファイルなので、変換しません...</translation>
    </message>
    <message>
        <source>not converted: the run was stopped</source>
        <translation>中止したので変換していません...</translation>
    </message>
    <message>
        <source>SPEED given by a variable ({detail}) is read as 0, the slowest speed</source>
        <translation>変数で指定したSPEED（{detail}）は0（いちばん遅い速さ）として読みました...</translation>
    </message>
    <message>
        <source>SPEED given by a variable is read as 0, the slowest speed</source>
        <translation>変数で指定したSPEEDは0（いちばん遅い速さ）として読みました...</translation>
    </message>
    <message>
        <source>MOVE row with {found} values where it has {expected} channels: every later channel may be shifted</source>
        <translation>MOVEの値が{found}個あります（チャンネルは{expected}個）。後ろのチャンネルがずれているかもしれません...</translation>
    </message>
    <message>
        <source>MOVE row with another number of values than channels: every later channel may be shifted</source>
        <translation>MOVEの値の数がチャンネルの数と違います。後ろのチャンネルがずれているかもしれません...</translation>
    </message>
    <message>
        <source>{detail}: GOSUB, RETURN, FOR and labels are not followed; every routine is read in text order</source>
        <translation>{detail}: GOSUB、RETURN、FOR、ラベルはたどらず、書いてある順に読みました...</translation>
    </message>
    <message>
        <source>GOSUB, RETURN, FOR and labels are not followed; every routine is read in text order</source>
        <translation>GOSUB、RETURN、FOR、ラベルはたどらず、書いてある順に読みました...</translation>
    </message>
    <message>
        <source>DELAY {detail} is shorter than one frame and vanishes</source>
        <translation>DELAY {detail} は1フレームより短いので消えます...</translation>
    </message>
    <message>
        <source>a DELAY shorter than one frame vanishes</source>
        <translation>1フレームより短いDELAYは消えます...</translation>
    </message>
    <message>
        <source>SPEED {detail} is above 15</source>
        <translation>SPEED {detail} は15を超えています...</translation>
    </message>
    <message>
        <source>a SPEED above 15</source>
        <translation>15を超えるSPEEDがあります...</translation>
    </message>
    <message>
        <source>the file name makes the roboBASIC label &quot;{found}&quot;, which is no valid label (a letter, then letters, digits and _): it is written as &quot;{expected}&quot;</source>
        <translation>ファイル名から作ったラベル「{found}」はroboBASICのラベルになりません（先頭は英字、続きは英字・数字・_）。「{expected}」として書きます。</translation>
    </message>
    <message>
        <source>the file name makes no valid roboBASIC label (a letter, then letters, digits and _)</source>
        <translation>ファイル名がroboBASICのラベルになりません（先頭は英字、続きは英字・数字・_）...</translation>
    </message>
    <message>
        <source>&quot;{detail}&quot; is not part of the motion: it is skipped</source>
        <translation>「{detail}」はモーションに含まれないので飛ばしました...</translation>
    </message>
    <message>
        <source>a statement that is not part of the motion is skipped</source>
        <translation>モーションに含まれない命令を飛ばしました...</translation>
    </message>
    <message>
        <source>not a motion: no script, roboBASIC or .srm statement in it</source>
        <translation>モーションではありません。スクリプト・roboBASIC・.srmの文がひとつもありません...</translation>
    </message>
    <message>
        <source>profile line not understood ({detail}): it is ignored</source>
        <translation>プロファイルの行（{detail}）を読めないので無視しました...</translation>
    </message>
    <message>
        <source>a profile line not understood is ignored</source>
        <translation>プロファイルの行を読めないので無視しました...</translation>
    </message>
    <message>
        <source>unknown profile key &quot;{detail}&quot;: it is ignored</source>
        <translation>プロファイルの知らない項目「{detail}」を無視しました...</translation>
    </message>
    <message>
        <source>an unknown profile key is ignored</source>
        <translation>プロファイルの知らない項目を無視しました...</translation>
    </message>
    <message>
        <source>line {line}: {message}</source>
        <translation>{line}行目: {message}</translation>
    </message>
    <message>
        <source>warning: {message}</source>
        <translation>警告: {message}</translation>
    </message>
    <message>
        <source>profile key &quot;{found}&quot; is given again (first on line {expected}): the later value is used</source>
        <translation>プロファイルの項目「{found}」が{expected}行目にもあるので、後の値を使いました...</translation>
    </message>
    <message>
        <source>a profile key given again: the later value is used</source>
        <translation>プロファイルに同じ項目が二度あるので、後の値を使いました...</translation>
    </message>
    <message>
        <source>skipped: {message}</source>
        <translation>飛ばしました: {message}</translation>
    </message>
</context>
</TS>
