<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>AnalyseFile</name>
    <message>
        <source>「%1」の測定は試料採取日時より前に始まっています。</source>
        <translation>The measurement in &quot;%1&quot; began before the sampling date.</translation>
    </message>
</context>
<context>
    <name>AnalyseProgress</name>
    <message>
        <source>%1/%2 [%3] %4 ファイル/秒</source>
        <translation>%1/%2 [%3] %4 files/s</translation>
    </message>
</context>
<context>
    <name>BatchMessages</name>
    <message>
        <source>書き込めません</source>
        <translation>cannot be written</translation>
    </message>
    <message>
        <source>書き込めません（%1）</source>
        <translation>cannot be written (%1)</translation>
    </message>
    <message>
        <source>解析するファイルの一つなので、上書きしません</source>
        <translation>is one of the files to analyse; not overwritten</translation>
    </message>
    <message>
        <source>測定ファイルなので、上書きしません</source>
        <translation>is a measurement file; not overwritten</translation>
    </message>
    <message>
        <source>同じ名前のファイルがほかにもあるため、報告書は作りません</source>
        <translation>another file of this run has the same name; no report</translation>
    </message>
    <message>
        <source>--jobs %1 はCPUあたり%2を超えるため、同時に解析するのは%3ファイルまでにします</source>
        <translation>--jobs %1 is more than %2 per CPU; analysing %3 files at once</translation>
    </message>
    <message>
        <source>測定ファイル（.ats .spe .n42 .xml .cnf .tka）がありません</source>
        <translation>no measurement files (.ats .spe .n42 .xml .cnf .tka)</translation>
    </message>
    <message>
        <source>%1秒以内に中身の一覧を得られませんでした（時間切れ）</source>
        <translation>not listed within %1 s (timed out)</translation>
    </message>
    <message>
        <source>中身の一覧を得るプロセスが途中で終了しました</source>
        <translation>the process listing it ended</translation>
    </message>
    <message>
        <source>作業フォルダがありません</source>
        <translation>no work folder</translation>
    </message>
    <message>
        <source>プログラムのフォルダの作業フォルダ %1 を使えないため（%2）、かわりに %3 を使います</source>
        <translation>the work folder beside the program, %1, cannot be used (%2); using %3 instead</translation>
    </message>
    <message>
        <source>%1 は %2 にあって %3 にないため、どのファイルも解析しません</source>
        <translation>%1 is in %2 but not in %3; no file is analysed without it</translation>
    </message>
    <message>
        <source>読めません</source>
        <translation>cannot be read</translation>
    </message>
    <message>
        <source>通常のファイルではないか、読めません</source>
        <translation>is no regular file or cannot be read</translation>
    </message>
    <message>
        <source>長すぎます</source>
        <translation>is too long</translation>
    </message>
    <message>
        <source>%1行目：%2</source>
        <translation>line %1: %2</translation>
    </message>
    <message>
        <source>見出しの行がありません</source>
        <translation>no header</translation>
    </message>
    <message>
        <source>引用符で囲んだセルが正しく閉じていません</source>
        <translation>a quoted cell is not closed where it should be</translation>
    </message>
    <message>
        <source>知らない列「%1」があります</source>
        <translation>unknown column &quot;%1&quot;</translation>
    </message>
    <message>
        <source>列「%1」が二つあります</source>
        <translation>column &quot;%1&quot; twice</translation>
    </message>
    <message>
        <source>列「file」がありません</source>
        <translation>no column &quot;file&quot;</translation>
    </message>
    <message>
        <source>セルが%2個ではなく%1個あります</source>
        <translation>%1 cells instead of %2</translation>
    </message>
    <message>
        <source>ファイルの名前がありません</source>
        <translation>no file named</translation>
    </message>
    <message>
        <source>「%1」が二度目に出てきます</source>
        <translation>&quot;%1&quot; is named a second time</translation>
    </message>
    <message>
        <source>weight_g の「%1」はグラム単位の重さではありません</source>
        <translation>weight_g &quot;%1&quot; is no weight in grams</translation>
    </message>
    <message>
        <source>sampled の「%1」は YYYY-MM-DD HH:MM の形の日時ではありません</source>
        <translation>sampled &quot;%1&quot; is no date as YYYY-MM-DD HH:MM</translation>
    </message>
    <message>
        <source>「%1」は解析するファイルのどれでもありません</source>
        <translation>&quot;%1&quot; is none of the files analysed</translation>
    </message>
    <message>
        <source>参照測定のコマンドがありません</source>
        <translation>no reference command</translation>
    </message>
    <message>
        <source>参照測定は保存しましたが、%1</source>
        <translation>the reference is stored, but %1</translation>
    </message>
    <message>
        <source>%1 が壊れています</source>
        <translation>%1 is damaged</translation>
    </message>
    <message>
        <source>%1 が壊れています。先に直すか削除してください</source>
        <translation>%1 is damaged; fix or remove it first</translation>
    </message>
    <message>
        <source>ファイルを %1 にコピーできません：%2</source>
        <translation>cannot copy the file into %1: %2</translation>
    </message>
    <message>
        <source>%1 を書き込めません</source>
        <translation>cannot write %1</translation>
    </message>
    <message>
        <source>「%1」という参照測定はありません</source>
        <translation>no reference is stored as &quot;%1&quot;</translation>
    </message>
    <message>
        <source>ファイルにバックグラウンドのスペクトルがありません</source>
        <translation>the file has no background spectrum</translation>
    </message>
    <message>
        <source>放射能が指定されていません</source>
        <translation>no activities given</translation>
    </message>
    <message>
        <source>ファイルの GEOMETRY にタブか改行があります</source>
        <translation>the file&apos;s GEOMETRY holds a tab or a line end</translation>
    </message>
    <message>
        <source>校正証明書の日時は「%1」ではなく「YYYY-MM-DD HH:MM」の形で指定してください</source>
        <translation>the certificate date must be &quot;YYYY-MM-DD HH:MM&quot;, not &quot;%1&quot;</translation>
    </message>
    <message>
        <source>ファイルに読める DATE がありません</source>
        <translation>the file has no readable DATE</translation>
    </message>
    <message>
        <source>校正証明書の日時 %1 がファイルの DATE より後です</source>
        <translation>the certificate date %1 lies after the file&apos;s DATE</translation>
    </message>
    <message>
        <source>「%1」は NUCLIDE=ACTIVITY_BQ:RELATIVE_U の形ではありません</source>
        <translation>&quot;%1&quot; is not NUCLIDE=ACTIVITY_BQ:RELATIVE_U</translation>
    </message>
    <message>
        <source>核種「%1」は扱えません（扱えるのは 131I, 134Cs, 137Cs, 40K, 226Ra, 232Th）</source>
        <translation>unknown nuclide &quot;%1&quot; (known: 131I, 134Cs, 137Cs, 40K, 226Ra, 232Th)</translation>
    </message>
    <message>
        <source>%1 の放射能は0より大きい数でなければなりません</source>
        <translation>the activity of %1 must be a number above 0</translation>
    </message>
    <message>
        <source>%1 の相対不確かさは0以上1未満でなければなりません</source>
        <translation>the relative uncertainty of %1 must lie in [0, 1)</translation>
    </message>
    <message>
        <source>%1 が二度指定されています</source>
        <translation>%1 is named twice</translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>インターネットに接続して、OrvandelのWebを表示します。
よろしいですか？</source>
        <translation>This connects to the internet and shows Orvandel&apos;s web page.
Do you want to continue?</translation>
    </message>
</context>
<context>
    <name>CTesseloDlgDrop</name>
    <message>
        <source>申し訳ないですが一度にひとつの ats ファイルのみしか受け付けられません。
最後に受け付けた ats ファイルを読み込みます。</source>
        <translation>Sorry, only one ats file can be accepted at a time.
The last file accepted is loaded.</translation>
    </message>
</context>
<context>
    <name>CTesseloDlgLoad</name>
    <message>
        <source>作業ファイル「</source>
        <translation>Loading was stopped: the work file &quot;</translation>
    </message>
    <message>
        <source>」を削除できなかったため、読み込みを中止しました。[LaunchNKF]</source>
        <translation>&quot; could not be deleted. [LaunchNKF]</translation>
    </message>
    <message>
        <source>すべての対応ファイル(*.ats;*.spe;*.n42;*.xml;*.cnf;*.tka;*.csv;*.txt)|*.ats;*.spe;*.n42;*.xml;*.cnf;*.tka;*.csv;*.txt|atsファイル(*.ats)|*.ats|IAEA SPEファイル(*.spe)|*.spe|N42ファイル(*.n42;*.xml)|*.n42;*.xml|RadiaCode/BecqMoni XMLファイル(*.xml)|*.xml|Canberra CNFファイル(*.cnf)|*.cnf|TKAファイル(*.tka)|*.tka|テキスト/CSVファイル(*.csv;*.txt)|*.csv;*.txt||</source>
        <translation>All supported files (*.ats;*.spe;*.n42;*.xml;*.cnf;*.tka;*.csv;*.txt)|*.ats;*.spe;*.n42;*.xml;*.cnf;*.tka;*.csv;*.txt|ats files (*.ats)|*.ats|IAEA SPE files (*.spe)|*.spe|N42 files (*.n42;*.xml)|*.n42;*.xml|RadiaCode/BecqMoni XML files (*.xml)|*.xml|Canberra CNF files (*.cnf)|*.cnf|TKA files (*.tka)|*.tka|Text/CSV files (*.csv;*.txt)|*.csv;*.txt||</translation>
    </message>
</context>
<context>
    <name>CTesseloDlgUpdate</name>
    <message>
        <source>その1：測定&#x3000;&#x3000;&#x3000; </source>
        <translation>Slot 1: measured  </translation>
    </message>
    <message>
        <source>その2：測定&#x3000;&#x3000;&#x3000; </source>
        <translation>Slot 2: measured  </translation>
    </message>
    <message>
        <source>その1：ＢＧ&#x3000;&#x3000; &#x3000;</source>
        <translation>Slot 1: BG        </translation>
    </message>
    <message>
        <source>その2：ＢＧ&#x3000;&#x3000; &#x3000;</source>
        <translation>Slot 2: BG        </translation>
    </message>
    <message>
        <source>その2：ＢＧ&#x3000;&#x3000;&#x3000; </source>
        <translation>Slot 2: BG        </translation>
    </message>
    <message>
        <source>その1：[測定-ＢＧ]</source>
        <translation>Slot 1: net       </translation>
    </message>
    <message>
        <source>その2：[測定-ＢＧ]</source>
        <translation>Slot 2: net       </translation>
    </message>
    <message>
        <source>その1スペクトルシフト表示中！</source>
        <translation>Slot 1 spectrum shifted!</translation>
    </message>
    <message>
        <source>その2スペクトルシフト表示中！</source>
        <translation>Slot 2 spectrum shifted!</translation>
    </message>
    <message>
        <source>スケール正規化表示中。波高比較できません。</source>
        <translation>Normalised scale: peak heights cannot be compared.</translation>
    </message>
    <message>
        <source>スケール [count] 表示中。波高比較できません。</source>
        <translation>Scale in [count]: peak heights cannot be compared.</translation>
    </message>
</context>
<context>
    <name>ChannelCountsCsv</name>
    <message>
        <source>その1</source>
        <translation>Slot 1</translation>
    </message>
    <message>
        <source>その2</source>
        <translation>Slot 2</translation>
    </message>
    <message>
        <source>測定 [count]</source>
        <translation>measured [count]</translation>
    </message>
    <message>
        <source>BG [count]</source>
        <translation>background [count]</translation>
    </message>
</context>
<context>
    <name>Dialog100</name>
    <message>
        <source>Tesseloのﾊﾞｰｼﾞｮﾝ情報</source>
        <translation>About Tesselo</translation>
    </message>
    <message>
        <source>ATOMTEX社製AT1320Aベクレルモニタの生成する ats ファイルを読んで、スペクトルを表示するツールです。</source>
        <translation>A tool that reads the ats files of the ATOMTEX AT1320A becquerel monitor and shows their spectra.</translation>
    </message>
</context>
<context>
    <name>Dialog102</name>
    <message>
        <source>測定spシフト</source>
        <translation>Shift</translation>
    </message>
    <message>
        <source>その1表示</source>
        <translation>Show slot 1</translation>
    </message>
    <message>
        <source>その2表示</source>
        <translation>Show slot 2</translation>
    </message>
    <message>
        <source>常にBGを表示する</source>
        <translation>Show background</translation>
    </message>
    <message>
        <source>測定スペクトル</source>
        <translation>Measured</translation>
    </message>
    <message>
        <source>バックグラウンド</source>
        <translation>Background</translation>
    </message>
    <message>
        <source>[測定] - [BG]</source>
        <translation>Net</translation>
    </message>
    <message>
        <source>フィルタOFF</source>
        <translation>None</translation>
    </message>
    <message>
        <source>5ch移動平均</source>
        <translation>5-ch average</translation>
    </message>
    <message>
        <source>7ch移動平均</source>
        <translation>7-ch average</translation>
    </message>
    <message>
        <source>スケール正規化</source>
        <translation>Normalise</translation>
    </message>
    <message>
        <source>主要マーカー表示</source>
        <translation>Nuclide markers</translation>
    </message>
    <message>
        <source>atsファイルその1選択...</source>
        <translation>Open into slot 1...</translation>
    </message>
    <message>
        <source>atsファイルその2選択...</source>
        <translation>Open into slot 2...</translation>
    </message>
    <message>
        <source>測定情報その1</source>
        <translation>Measurement 1</translation>
    </message>
    <message>
        <source>2012/02/25 11:40:59 測定
I-0203-1
備考

1000 [ml] / 0.0 [g]
0 秒測定
0.0 度
(未読込)</source>
        <translation>2012/02/25 11:40:59
I-0203-1
Remark

1000 [ml] / 0.0 [g]
Live time 0 s
0.0 °C
(not loaded)</translation>
    </message>
    <message>
        <source>スペクトル表示設定</source>
        <translation>Display</translation>
    </message>
    <message>
        <source>測定情報その2</source>
        <translation>Measurement 2</translation>
    </message>
    <message>
        <source>縦軸：</source>
        <translation>Unit:</translation>
    </message>
    <message>
        <source>表示スペクトル</source>
        <translation>Spectrum</translation>
    </message>
    <message>
        <source>平滑化フィルタ設定</source>
        <translation>Smoothing</translation>
    </message>
</context>
<context>
    <name>Dialog129</name>
    <message>
        <source>測定情報の置き換え</source>
        <translation>Replace measurement</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>新しい ats ファイルが drop されました。

測定情報その1、測定情報その2&#x3000;のどちらと置き換えますか？</source>
        <translation>A new ats file has been dropped.

Which measurement should it replace, slot 1 or slot 2?</translation>
    </message>
    <message>
        <source>その1</source>
        <translation>Slot 1</translation>
    </message>
    <message>
        <source>その2</source>
        <translation>Slot 2</translation>
    </message>
</context>
<context>
    <name>Dialog130</name>
    <message>
        <source>実線</source>
        <translation>Solid</translation>
    </message>
    <message>
        <source>環境設定</source>
        <translation>Preferences</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>スペクトル描画設定</source>
        <translation>Curves</translation>
    </message>
    <message>
        <source>測定情報その1</source>
        <translation>Measurement 1</translation>
    </message>
    <message>
        <source>測定情報その2</source>
        <translation>Measurement 2</translation>
    </message>
    <message>
        <source>測定sp：</source>
        <translation>Sample:</translation>
    </message>
    <message>
        <source>BGsp：</source>
        <translation>BG:</translation>
    </message>
</context>
<context>
    <name>Dialog140</name>
    <message>
        <source>核種ウィンドウの計数</source>
        <translation>Counts in the nuclide windows</translation>
    </message>
    <message>
        <source>採取日に減衰補正:</source>
        <translation>Decay-correct to:</translation>
    </message>
    <message>
        <source>ウィンドウをグラフに表示</source>
        <translation>Show the windows on the graphs</translation>
    </message>
    <message>
        <source>効率の校正...</source>
        <translation>Efficiencies...</translation>
    </message>
    <message>
        <source>下限・上限はセルを編集して変えられます（ATSWindowDef.txt に保存）。</source>
        <translation>Edit the low and high cells to change a window (saved in ATSWindowDef.txt).</translation>
    </message>
    <message>
        <source>初期値に戻す</source>
        <translation>Reset to defaults</translation>
    </message>
    <message>
        <source>CSVで保存...</source>
        <translation>Save as CSV...</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>Dialog141</name>
    <message>
        <source>効率の校正</source>
        <translation>Efficiency calibration</translation>
    </message>
    <message>
        <source>標準線源の測定:</source>
        <translation>Reference:</translation>
    </message>
    <message>
        <source>その1</source>
        <translation>Slot 1</translation>
    </message>
    <message>
        <source>その2</source>
        <translation>Slot 2</translation>
    </message>
    <message>
        <source>標準線源 (認証標準物質、40K には KCl) の放射能 [Bq]、その相対標準不確かさ [%] と基準日 (yyyy/mm/dd) を入力してください。空欄の線は保存されません。基準日が空欄なら減衰は補正しません。</source>
        <translation>Enter the activity [Bq] of the reference source (a certified reference material; KCl for 40K), its relative standard uncertainty [%] and its reference date (yyyy/mm/dd). Lines left empty are not saved; without a reference date, no decay correction is made.</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>EfficiencyDefFile</name>
    <message>
        <source>ATSEfficiencyDef.txt ファイルの記述に間違いがあります。

放射能濃度は求められません。</source>
        <translation>ATSEfficiencyDef.txt contains an error.

Activity concentrations cannot be determined.</translation>
    </message>
</context>
<context>
    <name>FolderNotices</name>
    <message>
        <source>プログラムのフォルダの作業フォルダ
</source>
        <translation>The work folder in the program&apos;s folder
</translation>
    </message>
    <message>
        <source>
を使えないため、かわりに次の作業フォルダを使います。
</source>
        <translation>
cannot be used, so this work folder is used instead:
</translation>
    </message>
</context>
<context>
    <name>Folders</name>
    <message>
        <source>Vellumirの初期化に失敗しました。</source>
        <translation>Vellumir could not be initialised.</translation>
    </message>
</context>
<context>
    <name>GraphExplorer</name>
    <message>
        <source>対数目盛で表示できる値がありません</source>
        <translation>No positive values to show on a logarithmic scale</translation>
    </message>
</context>
<context>
    <name>GraphExport</name>
    <message>
        <source>ファイルを保存できませんでした。

</source>
        <translation>The file could not be saved.

</translation>
    </message>
    <message>
        <source>測定ファイルには上書きできません。別の名前で保存してください。

</source>
        <translation>A measurement file cannot be overwritten. Please save under another name.

</translation>
    </message>
    <message>
        <source>PNG画像(*.png)|*.png||</source>
        <translation>PNG images (*.png)|*.png||</translation>
    </message>
    <message>
        <source>CSVファイル(*.csv)|*.csv||</source>
        <translation>CSV files (*.csv)|*.csv||</translation>
    </message>
    <message>
        <source>[正規化]</source>
        <translation>[normalised]</translation>
    </message>
</context>
<context>
    <name>MeasurementInfoText</name>
    <message>
        <source>%s 測定
%s
%s

%s / %.1f [g]
%d 秒測定
%.1f 度</source>
        <translation>%s
%s
%s

%s / %.1f [g]
Live time %d s
%.1f °C</translation>
    </message>
    <message>
        <source>%s 測定
%s
%s

%s / %.1f [g]
%s 秒測定
</source>
        <translation>%s
%s
%s

%s / %.1f [g]
Live time %s s
</translation>
    </message>
    <message>
        <source>ほかの %d スペクトルは省略</source>
        <translation>%d further spectra left out</translation>
    </message>
</context>
<context>
    <name>PrefRecord</name>
    <message>
        <source>初期設定ファイルの更新に失敗しました。</source>
        <translation>The preference file could not be updated.</translation>
    </message>
</context>
<context>
    <name>ProgramOptions</name>
    <message>
        <source>%1 というオプションはありません</source>
        <translation>unknown option %1</translation>
    </message>
    <message>
        <source>%1 には値が必要です</source>
        <translation>%1 needs a value</translation>
    </message>
    <message>
        <source>%1 には「%2」ではなく「YYYY-MM-DD HH:MM」の形の日時を指定してください</source>
        <translation>%1 needs a date as &quot;YYYY-MM-DD HH:MM&quot;, not &quot;%2&quot;</translation>
    </message>
    <message>
        <source>--screening-level には%1から%2までの整数（Bq/kg）を指定してください</source>
        <translation>--screening-level needs a whole number of Bq/kg from %1 to %2</translation>
    </message>
    <message>
        <source>--jobs には1から%1までの整数を指定してください</source>
        <translation>--jobs needs a whole number from 1 to %1</translation>
    </message>
    <message>
        <source>--analyse には一つ以上のファイルかフォルダが必要です</source>
        <translation>--analyse needs at least one file or folder</translation>
    </message>
    <message>
        <source>--pdf-memo は --pdf か --pdf-combined と一緒に指定してください</source>
        <translation>--pdf-memo needs --pdf or --pdf-combined</translation>
    </message>
    <message>
        <source>--add-reference、--references、--remove-reference は一度に一つだけ指定できます</source>
        <translation>only one of --add-reference, --references and --remove-reference at a time</translation>
    </message>
    <message>
        <source>余分な引数 %1 があります</source>
        <translation>unexpected argument %1</translation>
    </message>
    <message>
        <source>%1 が二度指定されています</source>
        <translation>%1 given twice</translation>
    </message>
    <message>
        <source>--add-reference には --activity と --certified が必要です</source>
        <translation>--add-reference needs --activity and --certified</translation>
    </message>
    <message>
        <source>--activity と --certified は --add-reference と一緒にだけ指定できます</source>
        <translation>--activity and --certified go with --add-reference only</translation>
    </message>
    <message>
        <source>--export-n42 には出力ファイルが必要です</source>
        <translation>--export-n42 needs an output file</translation>
    </message>
    <message>
        <source>--export-n42 には測定ファイルをちょうど一つ指定してください</source>
        <translation>--export-n42 needs exactly one measurement file</translation>
    </message>
    <message>
        <source>--dump にはファイルをちょうど一つ指定してください</source>
        <translation>--dump takes exactly one file</translation>
    </message>
    <message>
        <source>--add-reference、--references、--remove-reference は --analyse や --export-n42 と一緒には指定できません</source>
        <translation>--add-reference, --references and --remove-reference go without --analyse and --export-n42</translation>
    </message>
    <message>
        <source>使い方: Vellumir [FILE1.ats [FILE2.ats]]
        Vellumir --analyse [--output FILE.csv] [--pdf FOLDER] [--pdf-combined FILE.pdf]
                           [--pdf-memo] [--sampled &quot;YYYY-MM-DD HH:MM&quot;]
                           [--jobs N] [--samples SHEET.csv] [--recursive]
                           [--screening-level N] FILE|FOLDER...
        Vellumir --export-n42 OUT.n42 FILE
        Vellumir --add-reference FILE --activity NUCLIDE=BQ:U[,...]
                 --certified &quot;YYYY-MM-DD HH:MM&quot;
        Vellumir --references | --remove-reference NAME
        Vellumir --dump FILE
        Vellumir --help | --version
</source>
        <translation>Usage: Vellumir [FILE1.ats [FILE2.ats]]
       Vellumir --analyse [--output FILE.csv] [--pdf FOLDER] [--pdf-combined FILE.pdf]
                          [--pdf-memo] [--sampled &quot;YYYY-MM-DD HH:MM&quot;]
                          [--jobs N] [--samples SHEET.csv] [--recursive]
                          [--screening-level N] FILE|FOLDER...
       Vellumir --export-n42 OUT.n42 FILE
       Vellumir --add-reference FILE --activity NUCLIDE=BQ:U[,...]
                --certified &quot;YYYY-MM-DD HH:MM&quot;
       Vellumir --references | --remove-reference NAME
       Vellumir --dump FILE
       Vellumir --help | --version
</translation>
    </message>
    <message>
        <source>
--analyse などのオプションがなければ、Vellumir はウィンドウを開き、最初の
ファイルを「その1」に、次のファイルを「その2」に読み込みます。Qt 自身の
オプション（-style、-reverse など）は無視します。
</source>
        <translation>
Without an option such as --analyse, Vellumir opens its window and loads the
first file into slot 1 and the second into slot 2. Qt&apos;s own options (-style,
-reverse, ...) are ignored.
</translation>
    </message>
    <message>
        <source>
オプション:
</source>
        <translation>
Options:
</translation>
    </message>
    <message>
        <source>  --analyse        ウィンドウを開かずに各 FILE を解析します。局所的な連続部
                   の上のピーク計数と放射能濃度（Bq/kg）を CSV（UTF-8、改行
                   LF）で標準出力に書きます。ファイルと線ごとに一行、続いて
                   ファイルごとに 134Cs+137Cs の合計の一行です。各ファイルの
                   試料情報は試料シートのもの、なければ作業フォルダの
                   SampleRegister.csv のもの、なければファイル自身のものです
</source>
        <translation>  --analyse        analyse every FILE without a window: peak counts over the
                   local continuum and activities in Bq/kg, as CSV on standard
                   output (UTF-8, LF), one row per file and line, then one
                   row per file with the 134Cs+137Cs sum; each file with its
                   sample details (the sheet&apos;s, else SampleRegister.csv&apos;s in
                   the work folder, else the file&apos;s own)
</translation>
    </message>
    <message>
        <source>  --output FILE    CSV をかわりに FILE に、バイトオーダーマーク付きの UTF-8
                   （改行 CRLF）で書きます。完成してから置き換えます
</source>
        <translation>  --output FILE    write the CSV to FILE instead, UTF-8 with a byte-order mark
                   and CRLF line ends, replaced only once complete
</translation>
    </message>
    <message>
        <source>  --pdf FOLDER     ファイルごとに顧客向けの一ページの報告書 FOLDER/NAME.pdf
                   も書きます。番号は作業フォルダの ReportCounter.txt から、
                   試験所の記載は ReportTemplate.txt から取ります
</source>
        <translation>  --pdf FOLDER     also write a one-page report per file for the customer,
                   FOLDER/NAME.pdf, numbered from ReportCounter.txt with the
                   lab&apos;s texts from ReportTemplate.txt in the work folder
</translation>
    </message>
    <message>
        <source>  --pdf-combined FILE
                   全ファイルの報告書を、一覧表に続けて一つの PDF、FILE にも
                   書きます。完成してから置き換えます
</source>
        <translation>  --pdf-combined FILE
                   also write every file&apos;s report into one PDF, FILE, after a
                   summary table; replaced only once complete
</translation>
    </message>
    <message>
        <source>  --pdf-memo       各報告書に解析メモのページ（担当者向けの注記と手法の表）
                   を加えます
</source>
        <translation>  --pdf-memo       add to each report its analysis memo page (the operator&apos;s
                   notes and the method&apos;s table)
</translation>
    </message>
    <message>
        <source>  --sampled DATE   試料情報に採取日時のないファイルの放射能を、採取日時
                   &quot;YYYY-MM-DD HH:MM&quot;（地方時）に減衰補正します
</source>
        <translation>  --sampled DATE   correct activities for decay to the sampling date
                   &quot;YYYY-MM-DD HH:MM&quot; (local time) of every file whose sample
                   details give none
</translation>
    </message>
    <message>
        <source>  --jobs N         N 個のファイルを同時に解析します（既定: CPU の数）
</source>
        <translation>  --jobs N         analyse N files at once (default: the number of CPUs)
</translation>
    </message>
    <message>
        <source>  --samples SHEET  ファイルごとの試料情報を CSV ファイル SHEET（UTF-8 か
                   CP932）から読みます。列は file（各ファイルを表の file 列
                   と同じ名前で指す）と、sample_id,name,geometry,weight_g,
                   sampled,customer,remark のうちの任意のものです。試料登録簿
                   とファイル自身の値より優先します
</source>
        <translation>  --samples SHEET  sample details per file from the CSV file SHEET (UTF-8 or
                   CP932) with the columns file (each file as the table&apos;s file
                   column names it) and any of sample_id,name,geometry,
                   weight_g,sampled,customer,remark; they win over the sample
                   register&apos;s and the file&apos;s own values
</translation>
    </message>
    <message>
        <source>  --recursive      FOLDER はそのサブフォルダのファイルも表します
</source>
        <translation>  --recursive      a FOLDER stands for its sub-folders&apos; files too
</translation>
    </message>
    <message>
        <source>  --screening-level N
                   この実行でのセシウム合計のスクリーニングレベル（Bq/kg、50
                   から 100）。既定は ATSAnalysisDef.txt の screening_level、
                   なければ 50 です
</source>
        <translation>  --screening-level N
                   the caesium sum&apos;s screening level in Bq/kg, 50 to 100, for
                   this run (default: screening_level in ATSAnalysisDef.txt,
                   else 50)
</translation>
    </message>
    <message>
        <source>  --add-reference FILE
                   FILE を、そのバックグラウンドスペクトルとともに、その
                   GEOMETRY の参照測定として保存します。作業フォルダの
                   references/ にコピーを置き、ATSReferenceDef.txt に一行を
                   加えて、その行を表示します
</source>
        <translation>  --add-reference FILE
                   store FILE, with its background spectrum, as a reference
                   measurement of its GEOMETRY: a copy in the work folder&apos;s
                   references/ and a line in ATSReferenceDef.txt, printed
</translation>
    </message>
    <message>
        <source>  --activity LIST  線源の核種。NUCLIDE=ACTIVITY_BQ:RELATIVE_U をコンマで区切
                   って並べます。核種は 131I, 134Cs, 137Cs, 40K, 226Ra,
                   232Th（最後の二つは放射平衡にある壊変系列）です
</source>
        <translation>  --activity LIST  the source&apos;s nuclides, NUCLIDE=ACTIVITY_BQ:RELATIVE_U
                   separated by commas; nuclides 131I, 134Cs, 137Cs, 40K,
                   226Ra and 232Th (the last two: chains in equilibrium)
</translation>
    </message>
    <message>
        <source>  --certified DATE 校正証明書の日時 &quot;YYYY-MM-DD HH:MM&quot;（地方時）
</source>
        <translation>  --certified DATE the certificate&apos;s date &quot;YYYY-MM-DD HH:MM&quot; (local time)
</translation>
    </message>
    <message>
        <source>  --references     保存された参照測定を表示し、続けて GEOMETRY ごとに、それ
                   らで分離できる核種とできない核種を表示します
</source>
        <translation>  --references     list the stored references, then per GEOMETRY the
                   nuclides they resolve and those they cannot separate
</translation>
    </message>
    <message>
        <source>  --remove-reference NAME
                   NAME として保存された参照測定を削除します
</source>
        <translation>  --remove-reference NAME
                   remove the reference stored as NAME
</translation>
    </message>
    <message>
        <source>  --export-n42 OUT FILE（読める種類ならどれでも）を ANSI N42.42-2011 として
                   OUT に書きます。完成してから置き換えます
</source>
        <translation>  --export-n42 OUT write FILE (any supported kind) as ANSI N42.42-2011 to OUT,
                   replaced only once complete
</translation>
    </message>
    <message>
        <source>  --dump FILE      FILE の読み取り結果を表示します。key=value の行、続いて
                   channel,energy_keV,counts の行（バックグラウンドのものも）
</source>
        <translation>  --dump FILE      print what FILE reads as: key=value lines, then
                   channel,energy_keV,counts rows (and the background&apos;s)
</translation>
    </message>
    <message>
        <source>  --help           この使い方を表示して終了します
</source>
        <translation>  --help           show this help and exit
</translation>
    </message>
    <message>
        <source>  --version        版を表示して終了します
</source>
        <translation>  --version        show the version and exit
</translation>
    </message>
    <message>
        <source>  --               以後の引数はすべてファイルかフォルダです
</source>
        <translation>  --               every later argument is a file or a folder
</translation>
    </message>
    <message>
        <source>
FOLDER はその中の測定ファイル（.ats .spe .n42 .xml .cnf .tka）を自然順
（sample2 が sample10 より前）で表します。
</source>
        <translation>
A FOLDER stands for its measurement files (.ats .spe .n42 .xml .cnf .tka) in
natural order (sample2 before sample10).
</translation>
    </message>
    <message>
        <source>
ウィンドウは作業フォルダの ATSWindowDef.txt から、効率は ATSEfficiencyDef.txt
から読みます。参照測定は、そのファイルを読めないかバックグラウンドスペクトル
がないとき、知らない核種、0 以下の放射能、[0, 1) の外の相対不確かさ、ファイル
の DATE より後の校正日時のときに拒みます（終了ステータス 1、何も書きません）。
終了ステータスは、すべてのファイルを解析したとき、または参照測定のコマンドを
終えたとき 0、できなかったものがあるとき 1、使い方の誤りのとき 2 です。
</source>
        <translation>
Windows come from ATSWindowDef.txt and efficiencies from ATSEfficiencyDef.txt
in the work folder. A reference is refused (exit status 1, nothing written)
when its file does not load or has no background spectrum, a nuclide is
unknown, an activity is not above 0, a relative uncertainty lies outside
[0, 1) or the certificate date is after the file&apos;s DATE. Exit status: 0
when every file was analysed or the reference command done, 1 when any
could not be, 2 on a usage error.
</translation>
    </message>
    <message>
        <source>
表の note 列は、セルや判定がない理由を &apos;;&apos; で区切って挙げます: no_background,
no_weight, no_reference, no_efficiency, window_changed, no_date, poor_fit,
gain, cs134_interference, cs137_interference, unfamiliar_variant。
</source>
        <translation>
The table&apos;s note column names, separated by &apos;;&apos;, why a cell or the verdict
is missing: no_background, no_weight, no_reference, no_efficiency,
window_changed, no_date, poor_fit, gain, cs134_interference,
cs137_interference, unfamiliar_variant.
</translation>
    </message>
    <message>
        <source>
メッセージとこの使い方は、LC_ALL、LC_MESSAGES、LANG のうち最初に設定されて
いるものが英語のロケール（en_US.UTF-8 など）なら英語、そうでなければ日本語
です。
</source>
        <translation>
Messages and this help are in English when the first of LC_ALL, LC_MESSAGES
and LANG that is set names an English locale (en_US.UTF-8, say), in Japanese
otherwise.
</translation>
    </message>
</context>
<context>
    <name>ReferenceCommand</name>
    <message>
        <source># GEOMETRY「%1」：分離できる核種 %2、分離できない核種 %3</source>
        <translation># GEOMETRY &quot;%1&quot;: resolved %2; cannot be separated: %3</translation>
    </message>
    <message>
        <source># GEOMETRY「%1」：分離できる核種 %2、分離できない核種 %3。ウィンドウ法で解析します</source>
        <translation># GEOMETRY &quot;%1&quot;: resolved %2; cannot be separated: %3; the window method is used</translation>
    </message>
    <message>
        <source>なし</source>
        <translation>none</translation>
    </message>
</context>
<context>
    <name>Smoothing</name>
    <message>
        <source>ATSFilterDef.txt ファイルの記述に間違いがあります。

初期設定値を適用します。</source>
        <translation>ATSFilterDef.txt contains an error.

The default weights are used.</translation>
    </message>
</context>
<context>
    <name>StringTable</name>
    <message>
        <source>Vellumir について(&amp;A)...</source>
        <translation>&amp;About Vellumir...</translation>
    </message>
    <message>
        <source>環境設定...</source>
        <translation>Preferences...</translation>
    </message>
</context>
<context>
    <name>UnknownVariantNotice</name>
    <message>
        <source>初めて見るatsファイルです。

</source>
        <translation>This is an ats file of a kind not seen before.

</translation>
    </message>
    <message>
        <source>もしよろしければ、このatsファイルを本ソフト開発者&#x3000;</source>
        <translation>If you do not mind, please send this ats file by e-mail to the developer, </translation>
    </message>
    <message>
        <source>&#x3000;までメールで送付いただけないでしょうか。
解析して対応したいと思います。</source>
        <translation>,
so that it can be analysed and supported.</translation>
    </message>
    <message>
        <source>読み取った値が正しくない可能性があります。</source>
        <translation>The values read may be wrong.</translation>
    </message>
</context>
<context>
    <name>WindowDefFile</name>
    <message>
        <source>ATSWindowDef.txt ファイルの記述に間違いがあります。

初期設定値を適用します。</source>
        <translation>ATSWindowDef.txt contains an error.

The default windows are used.</translation>
    </message>
    <message>
        <source>ATSWindowDef.txt の記述に間違いがあるため、初期設定値を使っています。</source>
        <translation>ATSWindowDef.txt contains an error, so the default windows are in use.</translation>
    </message>
    <message>
        <source>ATSWindowDef.txt の記述に間違いがあります。

このファイルを編集したウィンドウで置き換えますか？</source>
        <translation>ATSWindowDef.txt contains an error.

Replace the file with the edited windows?</translation>
    </message>
</context>
<context>
    <name>WindowEdit</name>
    <message>
        <source>:
「</source>
        <translation>:
&quot;</translation>
    </message>
    <message>
        <source>」は数値ではありません。</source>
        <translation>&quot; is not a number.</translation>
    </message>
    <message>
        <source>下限が上限より大きくなります。</source>
        <translation>The low edge would lie above the high edge.</translation>
    </message>
    <message>
        <source>

ウィンドウは変更されません。</source>
        <translation>

The window is not changed.</translation>
    </message>
    <message>
        <source>
・ウィンドウが線のエネルギーを含んでいません。</source>
        <translation>
- The window does not contain the line&apos;s energy.</translation>
    </message>
    <message>
        <source>
・ウィンドウの幅 </source>
        <translation>
- The window&apos;s width of </translation>
    </message>
    <message>
        <source> keV が分解能 (FWHM) の 4 倍 </source>
        <translation> keV exceeds 4 times the resolution (FWHM), </translation>
    </message>
    <message>
        <source> keV を超えています。</source>
        <translation> keV.</translation>
    </message>
    <message>
        <source>

このまま保存しますか？</source>
        <translation>

Save it anyway?</translation>
    </message>
    <message>
        <source> keV のウィンドウ</source>
        <translation> keV window</translation>
    </message>
    <message>
        <source>すべての核種ウィンドウを初期値に戻しますか？</source>
        <translation>Reset every nuclide window to its default?</translation>
    </message>
</context>
</TS>
