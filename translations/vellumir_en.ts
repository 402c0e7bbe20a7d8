<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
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
</context>
<context>
    <name>PrefRecord</name>
    <message>
        <source>初期設定ファイルの更新に失敗しました。</source>
        <translation>The preference file could not be updated.</translation>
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
