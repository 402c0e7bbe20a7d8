<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>AddedMenus</name>
    <message>
        <source>ファイル(&amp;F)</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>その1を開く(&amp;1)...</source>
        <translation>Open into slot &amp;1...</translation>
    </message>
    <message>
        <source>その2を開く(&amp;2)...</source>
        <translation>Open into slot &amp;2...</translation>
    </message>
    <message>
        <source>グラフを画像で保存(&amp;P)...</source>
        <translation>Save the graphs as a &amp;picture...</translation>
    </message>
    <message>
        <source>表示中のスペクトルをCSVで保存(&amp;C)...</source>
        <translation>Save the shown spectra as &amp;CSV...</translation>
    </message>
    <message>
        <source>チャンネルごとの計数をCSVで保存(&amp;H)...</source>
        <translation>Save the counts per c&amp;hannel as CSV...</translation>
    </message>
    <message>
        <source>解析(&amp;A)</source>
        <translation>&amp;Analysis</translation>
    </message>
    <message>
        <source>核種ウィンドウの計数(&amp;N)...</source>
        <translation>Counts in the &amp;nuclide windows...</translation>
    </message>
    <message>
        <source>報告書をPDFで保存...</source>
        <translation>Save the report as PDF...</translation>
    </message>
    <message>
        <source>報告書と解析メモをPDFで保存...</source>
        <translation>Save the report and the analysis memo as PDF...</translation>
    </message>
    <message>
        <source>報告書の設定(&amp;T)...</source>
        <translation>Repor&amp;t settings...</translation>
    </message>
    <message>
        <source>参照スペクトル(&amp;R)...</source>
        <translation>&amp;Reference spectra...</translation>
    </message>
    <message>
        <source>試料情報(&amp;S)...</source>
        <translation>&amp;Sample details...</translation>
    </message>
    <message>
        <source>校正の履歴(&amp;H)...</source>
        <translation>Calibration &amp;history...</translation>
    </message>
    <message>
        <source>終了(&amp;X)</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <source>(&amp;M)</source>
        <translation>(&amp;M)</translation>
    </message>
</context>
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
    <name>AnalysisNotes</name>
    <message>
        <source>BG未補正</source>
        <translation>No BG</translation>
    </message>
    <message>
        <source>バックグラウンドスペクトルがありません</source>
        <translation>No background spectrum</translation>
    </message>
    <message>
        <source>BGスペクトルがないため (またはその測定時間がないため)、環境由来のピークは差し引かれていません。「検出」は「ピークあり (BG未補正)」と表し、判定はしません。</source>
        <translation>Without a background spectrum (or without its live time) the peaks of the environment are not subtracted: &quot;Detected&quot; reads &quot;Peak (BG not subtracted)&quot;, and no verdict is given.</translation>
    </message>
    <message>
        <source>重量なし</source>
        <translation>No weight</translation>
    </message>
    <message>
        <source>試料の重量が不明です</source>
        <translation>The weight of the sample is unknown</translation>
    </message>
    <message>
        <source>重量 (WEIGHT) がないため、放射能濃度は求められません。「試料情報...」で重量を入力してください。</source>
        <translation>Without the weight (WEIGHT) no activity concentration can be given. Enter the weight under &quot;Sample details...&quot;.</translation>
    </message>
    <message>
        <source>参照不足</source>
        <translation>References lacking</translation>
    </message>
    <message>
        <source>134Cs と 137Cs を分けられる参照スペクトルがありません</source>
        <translation>No reference spectra that separate 134Cs from 137Cs</translation>
    </message>
    <message>
        <source>この容器の参照スペクトルでは 134Cs と 137Cs の両方は求められないため、合計と判定はありません。「参照スペクトル...」で参照を加えてください。</source>
        <translation>The reference spectra of this container do not resolve both 134Cs and 137Cs, so there is no sum and no verdict. Add references under &quot;Reference spectra...&quot;.</translation>
    </message>
    <message>
        <source>効率なし</source>
        <translation>No efficiency</translation>
    </message>
    <message>
        <source>検出効率が登録されていません</source>
        <translation>No detection efficiency is registered</translation>
    </message>
    <message>
        <source>ウィンドウ変更</source>
        <translation>Window changed</translation>
    </message>
    <message>
        <source>検出効率の校正時とウィンドウが異なります</source>
        <translation>The window differs from the one the efficiency was calibrated with</translation>
    </message>
    <message>
        <source>「校正時と異なるウィンドウ」の線の効率は使っていません。ウィンドウを校正時に戻すか、校正し直してください。</source>
        <translation>The efficiencies of the lines marked &quot;Window differs from calibration&quot; are not used. Set the window back to the calibration&apos;s, or calibrate again.</translation>
    </message>
    <message>
        <source>日時不明</source>
        <translation>No date</translation>
    </message>
    <message>
        <source>測定日時が読めないため減衰補正ができません</source>
        <translation>The measurement date cannot be read, so no decay correction is possible</translation>
    </message>
    <message>
        <source>測定の日時 (DATE) を読めないため、採取日への減衰補正ができません。</source>
        <translation>The date of the measurement (DATE) cannot be read, so no decay correction to the sampling date is possible.</translation>
    </message>
    <message>
        <source>フィット不良</source>
        <translation>Poor fit</translation>
    </message>
    <message>
        <source>スペクトルの当てはめが不十分です (χ2/ν &gt; 2)</source>
        <translation>The spectrum is poorly fitted (χ2/ν &gt; 2)</translation>
    </message>
    <message>
        <source>フィットが測定スペクトルに合いません (χ2/ν が 2 を超えています)。参照スペクトルにない核種、または参照と異なる容器や検出器の状態が考えられます。判定はしません。</source>
        <translation>The fit does not match the measured spectrum (χ2/ν above 2). A nuclide missing from the reference spectra, or a container or detector state unlike the references&apos;, may be the cause. No verdict is given.</translation>
    </message>
    <message>
        <source>ゲインずれ</source>
        <translation>Gain shift</translation>
    </message>
    <message>
        <source>検出器のゲインのずれが 2 % を超えています</source>
        <translation>The detector&apos;s gain is off by more than 2 %</translation>
    </message>
    <message>
        <source>ゲインが参照スペクトルから 2 % を超えてずれています。検出器のエネルギー校正を確かめてください。判定はしません。</source>
        <translation>The gain is off from the reference spectra by more than 2 %. Check the detector&apos;s energy calibration. No verdict is given.</translation>
    </message>
    <message>
        <source>134Cs干渉</source>
        <translation>134Cs interference</translation>
    </message>
    <message>
        <source>134Cs が 137Cs の計数に影響しています</source>
        <translation>134Cs biases the count of 137Cs</translation>
    </message>
    <message>
        <source>134Cs (796 keV) が検出されました。662 keV のウィンドウの側帯が 134Cs の 605 keV ピークにかかるため、137Cs と合計は低く出ます。判定はしません。この容器の参照スペクトルを登録し、全スペクトルの当てはめで解析してください。</source>
        <translation>134Cs (796 keV) was detected. A side band of the 662 keV window takes in the 605 keV peak of 134Cs, so 137Cs and the sum come out low. No verdict is given. Register reference spectra for this container and analyse with the whole-spectrum fit.</translation>
    </message>
    <message>
        <source>137Cs干渉</source>
        <translation>137Cs interference</translation>
    </message>
    <message>
        <source>137Cs が 134Cs (605 keV) の計数に影響しています</source>
        <translation>137Cs biases the count of 134Cs (605 keV)</translation>
    </message>
    <message>
        <source>137Cs が検出されました。605 keV のウィンドウの側帯が 662 keV のピークにかかるため、134Cs (605 keV) は低く出ます。その決定しきい値と検出限界は表示しません。</source>
        <translation>137Cs was detected. A side band of the 605 keV window takes in the 662 keV peak, so 134Cs (605 keV) comes out low; its decision threshold and detection limit are not shown.</translation>
    </message>
    <message>
        <source>未知の形式</source>
        <translation>Unfamiliar file</translation>
    </message>
    <message>
        <source>測定ファイルが見慣れない形式です</source>
        <translation>The measurement file is of an unfamiliar kind</translation>
    </message>
    <message>
        <source>初めて見る種類の atsファイルです。読み取った値が正しくない可能性があります。</source>
        <translation>This is an ats file of a kind not seen before. The values read may be wrong.</translation>
    </message>
    <message>
        <source>効率が登録されていない線があります (「―」)。標準線源を測定し、「効率の校正...」で求めて保存してください。</source>
        <translation>Some lines have no efficiency registered (&quot;―&quot;). Measure a reference source, then determine and save the efficiencies with &quot;Efficiencies...&quot;.</translation>
    </message>
</context>
<context>
    <name>AnalysisRefusal</name>
    <message>
        <source>測定スペクトル</source>
        <translation>measured spectrum</translation>
    </message>
    <message>
        <source>エネルギー校正</source>
        <translation>energy calibration</translation>
    </message>
    <message>
        <source>ライブタイム</source>
        <translation>live time</translation>
    </message>
    <message>
        <source>バックグラウンドスペクトルの測定時間</source>
        <translation>live time of the background spectrum</translation>
    </message>
    <message>
        <source>バックグラウンドの測定時間に対するバックグラウンドスペクトル</source>
        <translation>background spectrum for the background live time</translation>
    </message>
    <message>
        <source>には</source>
        <translation> cannot be analysed: it has no </translation>
    </message>
    <message>
        <source>、</source>
        <translation>, no </translation>
    </message>
    <message>
        <source>（</source>
        <translation> (</translation>
    </message>
    <message>
        <source>）</source>
        <translation>)</translation>
    </message>
    <message>
        <source>がないため、解析できません。</source>
        <translation>.</translation>
    </message>
</context>
<context>
    <name>AtsReader</name>
    <message>
        <source>整数ではありません：</source>
        <translation>Not a whole number: </translation>
    </message>
    <message>
        <source>値が範囲外です：</source>
        <translation>Value out of range: </translation>
    </message>
    <message>
        <source>数値ではありません：</source>
        <translation>Not a number: </translation>
    </message>
    <message>
        <source>ECALIBRATIONのチャネル数が前の行と違います：</source>
        <translation>ECALIBRATION gives another channel count than before: </translation>
    </message>
    <message>
        <source>のブロックが%lld行で終わっています（ECALIBRATIONでは%lldチャネル）。</source>
        <translation> block ends after %lld lines (ECALIBRATION gives %lld channels).</translation>
    </message>
    <message>
        <source>の値が数値ではありません：</source>
        <translation> holds a value that is not a number: </translation>
    </message>
    <message>
        <source>の計数が負です：</source>
        <translation> holds a negative count: </translation>
    </message>
    <message>
        <source>のブロックがECALIBRATIONの%lldチャネルより長く続いています。</source>
        <translation> block goes on beyond the %lld channels of ECALIBRATION.</translation>
    </message>
    <message>
        <source>チャネルごとの値のブロック（SPECTRなど）がありません。</source>
        <translation>No block of values per channel (such as SPECTR).</translation>
    </message>
    <message>
        <source>「</source>
        <translation>&quot;</translation>
    </message>
    <message>
        <source>」</source>
        <translation>&quot;</translation>
    </message>
    <message>
        <source>…」</source>
        <translation>...&quot;</translation>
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
    <name>CCalibrationHistoryDlg</name>
    <message>
        <source>保存日時</source>
        <translation>Saved</translation>
    </message>
    <message>
        <source>保存した人</source>
        <translation>Saved by</translation>
    </message>
    <message>
        <source>種類</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>容器</source>
        <translation>Container</translation>
    </message>
    <message>
        <source>核種</source>
        <translation>Nuclide</translation>
    </message>
    <message>
        <source>ウィンドウ [keV]</source>
        <translation>Window [keV]</translation>
    </message>
    <message>
        <source>効率 (相対不確かさ)</source>
        <translation>Efficiency (rel. uncertainty)</translation>
    </message>
    <message>
        <source>標準線源のファイル</source>
        <translation>Reference source file</translation>
    </message>
    <message>
        <source>その SHA-256</source>
        <translation>Its SHA-256</translation>
    </message>
    <message>
        <source>認証値 [Bq] (相対不確かさ)</source>
        <translation>Certified [Bq] (rel. uncertainty)</translation>
    </message>
    <message>
        <source>基準日</source>
        <translation>Reference date</translation>
    </message>
    <message>
        <source>効率</source>
        <translation>Efficiency</translation>
    </message>
    <message>
        <source>参照スペクトル</source>
        <translation>Reference spectrum</translation>
    </message>
    <message>
        <source>(減衰補正なし)</source>
        <translation>(no decay correction)</translation>
    </message>
    <message>
        <source>CalibrationLog.csv の %s 行 (効率は線ごと、参照スペクトルは核種ごとに 1 行。追記のみで、消えません)。</source>
        <translation>%s rows in CalibrationLog.csv (an efficiency has one per line, a reference spectrum one per nuclide; rows are only added, never removed).</translation>
    </message>
    <message>
        <source>保存された校正はまだありません。</source>
        <translation>No calibration has been saved yet.</translation>
    </message>
    <message>
        <source>CalibrationLog.csv を読めません: </source>
        <translation>CalibrationLog.csv cannot be read: </translation>
    </message>
</context>
<context>
    <name>CEfficiencyCalibrationDlg</name>
    <message>
        <source>核種</source>
        <translation>Nuclide</translation>
    </message>
    <message>
        <source>放射能 [Bq]</source>
        <translation>Activity [Bq]</translation>
    </message>
    <message>
        <source>相対標準不確かさ [%]</source>
        <translation>Rel. standard uncertainty [%]</translation>
    </message>
    <message>
        <source>基準日</source>
        <translation>Reference date</translation>
    </message>
    <message>
        <source>正味 ± 1σ</source>
        <translation>Net ± 1σ</translation>
    </message>
    <message>
        <source>効率 (相対不確かさ)</source>
        <translation>Efficiency (rel. uncertainty)</translation>
    </message>
    <message>
        <source>容器 </source>
        <translation>Container </translation>
    </message>
    <message>
        <source>放射能が正の数ではありません。</source>
        <translation>The activity is not a positive number.</translation>
    </message>
    <message>
        <source>相対標準不確かさが 0 以上の数ではありません。</source>
        <translation>The relative standard uncertainty is not a number of 0 or more.</translation>
    </message>
    <message>
        <source>基準日が yyyy/mm/dd の形ではありません。</source>
        <translation>The reference date is not of the form yyyy/mm/dd.</translation>
    </message>
    <message>
        <source>測定の DATE を読めないため、減衰を補正できません。</source>
        <translation>The DATE of the measurement cannot be read, so the decay cannot be corrected.</translation>
    </message>
    <message>
        <source>ピークが検出されないため、効率は求められません。</source>
        <translation>No peak is detected, so no efficiency can be determined.</translation>
    </message>
    <message>
        <source>効率は求められません (測定時間を確認してください)。</source>
        <translation>No efficiency can be determined (check the measurement time).</translation>
    </message>
    <message>
        <source>134Cs と 137Cs を両方含む線源からは効率を求められません (一方のピークが他方のウィンドウの側帯にかかります)。別々の線源で校正してください。</source>
        <translation>A source holding both 134Cs and 137Cs gives no efficiency (a peak of one lies in a side band of the other&apos;s window). Calibrate with separate sources.</translation>
    </message>
    <message>
        <source>容器コード (GEOMETRY) が 0, 1, 2 のいずれでもないため、保存できません。</source>
        <translation>The container code (GEOMETRY) is none of 0, 1 and 2, so nothing can be saved.</translation>
    </message>
    <message>
        <source>放射能が入力された線がありません。</source>
        <translation>No line has an activity entered.</translation>
    </message>
    <message>
        <source>

効率は保存されませんでした。</source>
        <translation>

The efficiencies were not saved.</translation>
    </message>
    <message>
        <source>効率は保存しましたが、校正の履歴 (CalibrationLog.csv) に記録できませんでした。

</source>
        <translation>The efficiencies were saved, but could not be recorded in the calibration history (CalibrationLog.csv).

</translation>
    </message>
    <message>
        <source>ATSEfficiencyDef.txt ファイルの記述に間違いがあります。

この測定の効率だけを記したファイルに置き換えますか？</source>
        <translation>ATSEfficiencyDef.txt contains an error.

Replace it with a file that holds only the efficiencies of this measurement?</translation>
    </message>
</context>
<context>
    <name>CNuclideWindowDlg</name>
    <message>
        <source>SampleRegister.csv の記述に間違いがあるため、入力した試料情報は使われません。

</source>
        <translation>SampleRegister.csv contains an error, so the sample details entered are not used.

</translation>
    </message>
    <message>
        <source>採取日時を SampleRegister.csv に保存できませんでした。

</source>
        <translation>The sampling date could not be saved in SampleRegister.csv.

</translation>
    </message>
    <message>
        <source>%s keV / %s keV のウィンドウが重なっています。共有するチャンネルは両方に数えられます。</source>
        <translation>The %s keV and %s keV windows overlap: the channels they share are counted in both.</translation>
    </message>
    <message>
        <source>%s keV の側帯が %s keV のウィンドウにかかっています。そのピークが連続部に数えられ、正味が小さく出ます。</source>
        <translation>A side band of the %s keV window reaches into the %s keV window: that peak is counted as continuum, and the net comes out low.</translation>
    </message>
    <message>
        <source>ATSReferenceDef.txt の記述に間違いがあるため、参照スペクトルは使われず、ウィンドウ法で計数します。</source>
        <translation>ATSReferenceDef.txt contains an error, so no reference spectra are used and the window method counts.</translation>
    </message>
    <message>
        <source>ATSAnalysisDef.txt の記述に間違いがあるため、スクリーニングレベルは初期値の 50 Bq/kg です。</source>
        <translation>ATSAnalysisDef.txt contains an error, so the screening level is the default of 50 Bq/kg.</translation>
    </message>
    <message>
        <source>ATSAnalysisDef.txt の記述に間違いがあります。

このスクリーニングレベルを記したファイルに置き換えますか？</source>
        <translation>ATSAnalysisDef.txt contains an error.

Replace it with a file that holds this screening level?</translation>
    </message>
</context>
<context>
    <name>CReferenceSpectraDlg</name>
    <message>
        <source>容器 (GEOMETRY)</source>
        <translation>Container (GEOMETRY)</translation>
    </message>
    <message>
        <source>保存名</source>
        <translation>Stored as</translation>
    </message>
    <message>
        <source>校正日時</source>
        <translation>Certificate date</translation>
    </message>
    <message>
        <source>核種 = 放射能 [Bq] (相対標準不確かさ)</source>
        <translation>Nuclide = activity [Bq] (rel. standard uncertainty)</translation>
    </message>
    <message>
        <source>核種</source>
        <translation>Nuclide</translation>
    </message>
    <message>
        <source>放射能 [Bq]</source>
        <translation>Activity [Bq]</translation>
    </message>
    <message>
        <source>相対標準不確かさ</source>
        <translation>Rel. standard uncertainty</translation>
    </message>
    <message>
        <source>容器不明</source>
        <translation>Container unknown</translation>
    </message>
    <message>
        <source>容器「%s」</source>
        <translation>Container &quot;%s&quot;</translation>
    </message>
    <message>
        <source>%s: 分離できる核種 %s、分離できない核種 %s</source>
        <translation>%s: nuclides resolved: %s; not separable: %s</translation>
    </message>
    <message>
        <source>なし</source>
        <translation>none</translation>
    </message>
    <message>
        <source> (この容器はウィンドウ法で計数します)</source>
        <translation> (this container is counted with the window method)</translation>
    </message>
    <message>
        <source>参照スペクトルは登録されていません。この間はどの容器もウィンドウ法で計数します。</source>
        <translation>No reference spectra are stored. Until there are, every container is counted with the window method.</translation>
    </message>
    <message>
        <source>ATSReferenceDef.txt の記述に間違いがあるため、参照スペクトルは使われません。</source>
        <translation>ATSReferenceDef.txt contains an error, so no reference spectra are used.</translation>
    </message>
    <message>
        <source>追加するファイルを「選択...」で選んでください。</source>
        <translation>Choose the file to add with &quot;Choose...&quot;.</translation>
    </message>
    <message>
        <source>「%s」を参照スペクトルとして追加できません。

</source>
        <translation>&quot;%s&quot; cannot be added as a reference spectrum.

</translation>
    </message>
    <message>
        <source>参照スペクトルは追加しましたが、校正の履歴 (CalibrationLog.csv) に記録できませんでした。

</source>
        <translation>The reference spectrum was added, but could not be recorded in the calibration history (CalibrationLog.csv).

</translation>
    </message>
    <message>
        <source>削除する参照スペクトルを一覧で選んでください。</source>
        <translation>Select the reference spectrum to remove in the list.</translation>
    </message>
    <message>
        <source>「%s」を参照スペクトルから削除しますか？</source>
        <translation>Remove &quot;%s&quot; from the reference spectra?</translation>
    </message>
    <message>
        <source>「%s」を削除できません。

</source>
        <translation>&quot;%s&quot; cannot be removed.

</translation>
    </message>
</context>
<context>
    <name>CReportTemplateDlg</name>
    <message>
        <source>ReportTemplate.txt の記述に間違いがあります。

既定の内容から始めます。OK で保存すると置き換わります。</source>
        <translation>ReportTemplate.txt contains an error.

The settings start from the defaults; saving with OK replaces the file.</translation>
    </message>
    <message>
        <source>報告書番号の形式には {nnnn} のような通し番号が要ります。使えるのは {yyyy} {yy} {mm} {dd} {n...} です。</source>
        <translation>The report number needs a serial number such as {nnnn}. The fields it may hold are {yyyy} {yy} {mm} {dd} {n...}.</translation>
    </message>
    <message>
        <source>ReportTemplate.txt を保存できませんでした。</source>
        <translation>ReportTemplate.txt could not be saved.</translation>
    </message>
</context>
<context>
    <name>CSampleDetailsDlg</name>
    <message>
        <source>(読み込まれていません)</source>
        <translation>(not loaded)</translation>
    </message>
    <message>
        <source>(ファイルを読めないため保存できません)</source>
        <translation>(file unreadable: cannot be saved)</translation>
    </message>
    <message>
        <source>その1の「重量 [g]」は正の数で入力してください。</source>
        <translation>Enter the &quot;Weight [g]&quot; of slot 1 as a positive number.</translation>
    </message>
    <message>
        <source>その2の「重量 [g]」は正の数で入力してください。</source>
        <translation>Enter the &quot;Weight [g]&quot; of slot 2 as a positive number.</translation>
    </message>
    <message>
        <source>SampleRegister.csv の記述に間違いがあるため、試料情報は保存できません。

</source>
        <translation>SampleRegister.csv contains an error, so the sample details cannot be saved.

</translation>
    </message>
    <message>
        <source>試料情報を SampleRegister.csv に保存できませんでした。

</source>
        <translation>The sample details could not be saved in SampleRegister.csv.

</translation>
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
    <name>CalibrationLog</name>
    <message>
        <source>%d行目：</source>
        <translation>line %d: </translation>
    </message>
    <message>
        <source>引用符で囲んだセルが正しく閉じていません</source>
        <translation>a quoted cell is not closed where it should be</translation>
    </message>
    <message>
        <source>見出しの行が次のとおりではありません：</source>
        <translation>the header is not </translation>
    </message>
    <message>
        <source>セルが%zu個あります（%zu個のはずです）</source>
        <translation>%zu cells instead of %zu</translation>
    </message>
    <message>
        <source>kind の「</source>
        <translation>kind &quot;</translation>
    </message>
    <message>
        <source>」は efficiency でも reference でもありません</source>
        <translation>&quot; is neither efficiency nor reference</translation>
    </message>
    <message>
        <source> の「</source>
        <translation> &quot;</translation>
    </message>
    <message>
        <source>」は数値ではありません</source>
        <translation>&quot; is no number</translation>
    </message>
    <message>
        <source>」は参照測定の行では空でなければなりません</source>
        <translation>&quot; is not empty for a reference</translation>
    </message>
    <message>
        <source>」は YYYY-MM-DD HH:MM の形の日時ではありません</source>
        <translation>&quot; is no date as YYYY-MM-DD HH:MM</translation>
    </message>
    <message>
        <source>「</source>
        <translation>&quot;</translation>
    </message>
    <message>
        <source>」は小文字の16進数で書いたSHA-256ではありません</source>
        <translation>&quot; is no SHA-256 in lowercase hexadecimal</translation>
    </message>
    <message>
        <source>通常のファイルではないか、読めないか、長すぎます</source>
        <translation>no regular file, unreadable or too long</translation>
    </message>
    <message>
        <source>作業フォルダがないため記録できません</source>
        <translation>cannot be kept without a work folder</translation>
    </message>
    <message>
        <source>開けないか、ほかで使用中です：</source>
        <translation>cannot be opened or is not free: </translation>
    </message>
    <message>
        <source>開けません：</source>
        <translation>cannot be opened: </translation>
    </message>
    <message>
        <source>通常のファイルではありません</source>
        <translation>is no regular file</translation>
    </message>
    <message>
        <source>書き込めません：</source>
        <translation>cannot be written: </translation>
    </message>
    <message>
        <source>（書きかけの行が末尾に残っています）</source>
        <translation> (and a part of the row is left at its end)</translation>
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
    <name>CnfReader</name>
    <message>
        <source>CNFとして読めません（</source>
        <translation>Not readable as CNF (</translation>
    </message>
    <message>
        <source>CNFファイルにスペクトルがありません。</source>
        <translation>The CNF file holds no spectrum.</translation>
    </message>
    <message>
        <source>チャンネル数が1～65536の範囲にありません。</source>
        <translation>The channel count is not within 1 to 65536.</translation>
    </message>
    <message>
        <source>CNFファイルの測定時間が読めません。</source>
        <translation>The live or real time of the CNF file cannot be read.</translation>
    </message>
    <message>
        <source>CNFファイルの開始時刻が読めません。</source>
        <translation>The start time of the CNF file cannot be read.</translation>
    </message>
    <message>
        <source>CNFファイルのエネルギー校正が読めません。</source>
        <translation>The energy calibration of the CNF file cannot be read.</translation>
    </message>
    <message>
        <source>CNFファイルのブロックの位置がファイルの外を指しています。</source>
        <translation>A block of the CNF file is placed outside the file.</translation>
    </message>
    <message>
        <source>）。</source>
        <translation>).</translation>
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
    <message>
        <source>その1 採取日時:</source>
        <translation>Slot 1 sampled:</translation>
    </message>
    <message>
        <source>その2 採取日時:</source>
        <translation>Slot 2 sampled:</translation>
    </message>
    <message>
        <source>試料情報(&amp;S)...</source>
        <translation>&amp;Sample details...</translation>
    </message>
    <message>
        <source>スクリーニングレベル:</source>
        <translation>Screening level:</translation>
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
    <name>Dialog142</name>
    <message>
        <source>参照スペクトル</source>
        <translation>Reference spectra</translation>
    </message>
    <message>
        <source>登録済みの参照スペクトル (容器ごと):</source>
        <translation>Stored reference spectra (by container):</translation>
    </message>
    <message>
        <source>削除</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>参照スペクトルの追加</source>
        <translation>Add a reference spectrum</translation>
    </message>
    <message>
        <source>ファイル:</source>
        <translation>File:</translation>
    </message>
    <message>
        <source>(未選択)</source>
        <translation>(none chosen)</translation>
    </message>
    <message>
        <source>選択...</source>
        <translation>Choose...</translation>
    </message>
    <message>
        <source>校正日時 (YYYY-MM-DD HH:MM):</source>
        <translation>Certificate date (YYYY-MM-DD HH:MM):</translation>
    </message>
    <message>
        <source>線源の証明書にある校正日時の放射能 [Bq] と相対標準不確かさ (0 以上 1 未満、例 0.03) を入力してください。空欄の核種は線源に含まれません。226Ra と 232Th は放射平衡の系列とし、減衰は補正しません。ファイルには BG スペクトルが必要です。</source>
        <translation>Enter the activities [Bq] at the certificate date and their relative standard uncertainties (0 to below 1, e.g. 0.03) from the source&apos;s certificate. Nuclides left blank are not in the source. 226Ra and 232Th count as chains in equilibrium, without decay correction. The file needs a background spectrum.</translation>
    </message>
    <message>
        <source>追加</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>Dialog150</name>
    <message>
        <source>報告書の設定</source>
        <translation>Report settings</translation>
    </message>
    <message>
        <source>事業所名:</source>
        <translation>Laboratory:</translation>
    </message>
    <message>
        <source>所在地:</source>
        <translation>Address:</translation>
    </message>
    <message>
        <source>電話番号:</source>
        <translation>Telephone:</translation>
    </message>
    <message>
        <source>報告書番号の形式:</source>
        <translation>Report number:</translation>
    </message>
    <message>
        <source>測定者:</source>
        <translation>Analyst:</translation>
    </message>
    <message>
        <source>承認者:</source>
        <translation>Approved by:</translation>
    </message>
    <message>
        <source>測定方法:</source>
        <translation>Method:</translation>
    </message>
    <message>
        <source>検出器:</source>
        <translation>Detector:</translation>
    </message>
    <message>
        <source>検出限界の記載:</source>
        <translation>Detection limits:</translation>
    </message>
    <message>
        <source>報告書番号の形式: {yyyy} {yy} {mm} {dd} は発行日の年月日、{nnnn} は ReportCounter.txt からの通し番号 (n の数の桁)。検出器が空欄なら測定ファイルの機器名を記します。</source>
        <translation>Report number: {yyyy} {yy} {mm} {dd}: date of issue; {nnnn}: serial number from ReportCounter.txt, one digit per n. A blank detector names the file&apos;s instrument.</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>Dialog151</name>
    <message>
        <source>試料情報</source>
        <translation>Sample details</translation>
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
        <source>ファイル</source>
        <translation>File</translation>
    </message>
    <message>
        <source>試料ID</source>
        <translation>Sample ID</translation>
    </message>
    <message>
        <source>試料名</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>容器</source>
        <translation>Container</translation>
    </message>
    <message>
        <source>重量 [g]</source>
        <translation>Weight [g]</translation>
    </message>
    <message>
        <source>採取日時</source>
        <translation>Sampled</translation>
    </message>
    <message>
        <source>依頼者</source>
        <translation>Customer</translation>
    </message>
    <message>
        <source>備考</source>
        <translation>Remarks</translation>
    </message>
    <message>
        <source>空欄はファイルの値 (薄い字) のままです。入力した値は作業フォルダの SampleRegister.csv に保存され、名前を変えたりコピーしたりしたファイルにも引き継がれます。</source>
        <translation>A blank field keeps the file&apos;s value (in grey). What you enter is kept in SampleRegister.csv in the work folder and stays with the file when it is renamed or copied.</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>Dialog152</name>
    <message>
        <source>校正の履歴</source>
        <translation>Calibration history</translation>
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
    <name>ExploreMenus</name>
    <message>
        <source>表示(&amp;V)</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>全体を表示</source>
        <translation>Show the whole spectrum</translation>
    </message>
    <message>
        <source>縦軸を対数目盛で表示</source>
        <translation>Logarithmic vertical axis</translation>
    </message>
    <message>
        <source>最近使ったファイル</source>
        <translation>Recent files</translation>
    </message>
    <message>
        <source>フォルダの最後のファイルです</source>
        <translation>This is the last file in the folder</translation>
    </message>
    <message>
        <source>フォルダの最初のファイルです</source>
        <translation>This is the first file in the folder</translation>
    </message>
    <message>
        <source>次のファイル (その1)</source>
        <translation>Next file (slot 1)</translation>
    </message>
    <message>
        <source>前のファイル (その1)</source>
        <translation>Previous file (slot 1)</translation>
    </message>
    <message>
        <source>次のファイル (その2)</source>
        <translation>Next file (slot 2)</translation>
    </message>
    <message>
        <source>前のファイル (その2)</source>
        <translation>Previous file (slot 2)</translation>
    </message>
</context>
<context>
    <name>FileContent</name>
    <message>
        <source>空のファイルです。</source>
        <translation>an empty file.</translation>
    </message>
    <message>
        <source>空白と改行だけのファイルです。</source>
        <translation>a file of nothing but blanks and line ends.</translation>
    </message>
    <message>
        <source>UTF-32で書かれているため読めません。</source>
        <translation>written in UTF-32 and cannot be read.</translation>
    </message>
    <message>
        <source>バイト順マークのないUTF-16で書かれているため読めません。</source>
        <translation>written in UTF-16 without a byte order mark and cannot be read.</translation>
    </message>
    <message>
        <source>で、測定ファイルではありません。</source>
        <translation>, not a measurement file.</translation>
    </message>
    <message>
        <source>読めるのはUTF-8、バイト順マーク付きのUTF-16とShift-JISのテキストです。</source>
        <translation> The program reads text in UTF-8, in UTF-16 with a byte order mark and in Shift-JIS.</translation>
    </message>
    <message>
        <source>PDF文書</source>
        <translation>a PDF document</translation>
    </message>
    <message>
        <source>ZIP形式のファイル（Excel・Wordの文書を含む）</source>
        <translation>a ZIP file (as Excel and Word documents are)</translation>
    </message>
    <message>
        <source>Excel・Wordの古い形式の文書</source>
        <translation>an Excel or Word document of the old format</translation>
    </message>
    <message>
        <source>PNG画像</source>
        <translation>a PNG image</translation>
    </message>
    <message>
        <source>JPEG画像</source>
        <translation>a JPEG image</translation>
    </message>
    <message>
        <source>GIF画像</source>
        <translation>a GIF image</translation>
    </message>
    <message>
        <source>gzipで圧縮されたファイル</source>
        <translation>a file compressed with gzip</translation>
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
    <name>GeometryResponses</name>
    <message>
        <source>: 参照スペクトルとして使えません。</source>
        <translation>: cannot be used as a reference spectrum.</translation>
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
    <name>LoadMeasurement</name>
    <message>
        <source>atsファイル</source>
        <translation>an ats file</translation>
    </message>
    <message>
        <source>IAEA SPE</source>
        <translation>an IAEA SPE file</translation>
    </message>
    <message>
        <source>CSV</source>
        <translation>a CSV file</translation>
    </message>
    <message>
        <source>N42.42-2006</source>
        <translation>an N42.42-2006 file</translation>
    </message>
    <message>
        <source>N42.42-2011</source>
        <translation>an N42.42-2011 file</translation>
    </message>
    <message>
        <source>RadiaCode XML</source>
        <translation>a RadiaCode XML file</translation>
    </message>
    <message>
        <source>CNF</source>
        <translation>a CNF file</translation>
    </message>
    <message>
        <source>TKA</source>
        <translation>a TKA file</translation>
    </message>
    <message>
        <source>「</source>
        <translation>&quot;</translation>
    </message>
    <message>
        <source>」</source>
        <translation>&quot;</translation>
    </message>
    <message>
        <source>は</source>
        <translation> is </translation>
    </message>
    <message>
        <source>は読める形式の測定ファイルではありません。読めるのはats、IAEA SPE、N42.42、RadiaCode XML、CNF、TKAとCSVのファイルです。</source>
        <translation> is no measurement file of a kind the program reads. It reads ats, IAEA SPE, N42.42, RadiaCode XML, CNF, TKA and CSV files.</translation>
    </message>
    <message>
        <source>は名前はatsファイルですが、中身は</source>
        <translation> is named as an ats file but is </translation>
    </message>
    <message>
        <source>の形式です。</source>
        <translation>.</translation>
    </message>
    <message>
        <source>を</source>
        <translation> could not be read as </translation>
    </message>
    <message>
        <source>（UTF-16）</source>
        <translation> (UTF-16)</translation>
    </message>
    <message>
        <source>として読めませんでした。</source>
        <translation>. </translation>
    </message>
    <message>
        <source>%d行目：</source>
        <translation>Line %d: </translation>
    </message>
    <message>
        <source>にはエネルギー校正がないため、エネルギー軸に表示することも解析することもできません。</source>
        <translation> has no energy calibration: it can be neither shown over energy nor analysed.</translation>
    </message>
    <message>
        <source>を開けませんでした（%s）。</source>
        <translation> could not be opened (%s).</translation>
    </message>
    <message>
        <source>を調べられませんでした（%s）。</source>
        <translation> could not be examined (%s).</translation>
    </message>
    <message>
        <source>はフォルダです。フォルダの中の測定ファイルを選んでください。</source>
        <translation> is a folder. Choose a measurement file in it.</translation>
    </message>
    <message>
        <source>は通常のファイルではないため読めません。</source>
        <translation> is not a regular file and cannot be read.</translation>
    </message>
    <message>
        <source>は測定ファイルとしては大きすぎます（64 MiBまで）。</source>
        <translation> is too large for a measurement file (64 MiB at most).</translation>
    </message>
    <message>
        <source>を読めませんでした（%s）。</source>
        <translation> could not be read (%s).</translation>
    </message>
    <message>
        <source>の読み込みが%d秒で時間切れになりました。</source>
        <translation> was not read within %d s (timed out).</translation>
    </message>
    <message>
        <source>を読むプロセスが途中で終了しました。</source>
        <translation> could not be read: the process reading it ended early.</translation>
    </message>
    <message>
        <source>を読むプロセスを起動できませんでした（%s）。</source>
        <translation> could not be read: no process could be started to read it (%s).</translation>
    </message>
</context>
<context>
    <name>LoadMessages</name>
    <message>
        <source>を読み込めませんでした。</source>
        <translation> could not be loaded. </translation>
    </message>
    <message>
        <source>作業ファイル「</source>
        <translation>The work file &quot;</translation>
    </message>
    <message>
        <source>」を削除できなかったため、</source>
        <translation>&quot; could not be deleted, so loading </translation>
    </message>
    <message>
        <source>」を使えないため、</source>
        <translation>&quot; cannot be used, so loading </translation>
    </message>
    <message>
        <source>の読み込みを中止しました。</source>
        <translation> was stopped.</translation>
    </message>
    <message>
        <source>（</source>
        <translation> (</translation>
    </message>
    <message>
        <source>）</source>
        <translation>)</translation>
    </message>
    <message>
        <source>通常のファイルではありません</source>
        <translation>Not a regular file</translation>
    </message>
    <message>
        <source>atsファイルを変換する作業フォルダがありません。</source>
        <translation>There is no work folder to convert ats files in.</translation>
    </message>
    <message>
        <source>作業フォルダに変換のスクリプトを書き込めません。</source>
        <translation>The conversion script cannot be written to the work folder.</translation>
    </message>
    <message>
        <source>変換のスクリプトを実行できません。</source>
        <translation>The conversion script cannot be run.</translation>
    </message>
    <message>
        <source>作業フォルダの変換プログラム nkf がないか、実行できません。</source>
        <translation>The converter nkf in the work folder is missing or cannot be run.</translation>
    </message>
    <message>
        <source>変換プログラム nkf が変換に失敗しました。</source>
        <translation>The converter nkf failed.</translation>
    </message>
    <message>
        <source>変換プログラム nkf が何も出力しませんでした。</source>
        <translation>The converter nkf gave no output.</translation>
    </message>
    <message>
        <source>変換プログラム nkf が%d秒以内に終わりませんでした。</source>
        <translation>The converter nkf did not finish within %d s.</translation>
    </message>
    <message>
        <source>ほかのウィンドウの変換が%d秒以内に終わりませんでした。</source>
        <translation>Another window&apos;s conversion did not finish within %d s.</translation>
    </message>
</context>
<context>
    <name>MeasurementFileFilter</name>
    <message>
        <source>すべての対応ファイル(*.ats;*.spe;*.n42;*.xml;*.cnf;*.tka;*.csv;*.txt)|*.ats;*.spe;*.n42;*.xml;*.cnf;*.tka;*.csv;*.txt|atsファイル(*.ats)|*.ats|IAEA SPEファイル(*.spe)|*.spe|N42ファイル(*.n42;*.xml)|*.n42;*.xml|RadiaCode/BecqMoni XMLファイル(*.xml)|*.xml|Canberra CNFファイル(*.cnf)|*.cnf|TKAファイル(*.tka)|*.tka|テキスト/CSVファイル(*.csv;*.txt)|*.csv;*.txt||</source>
        <translation>All supported files (*.ats;*.spe;*.n42;*.xml;*.cnf;*.tka;*.csv;*.txt)|*.ats;*.spe;*.n42;*.xml;*.cnf;*.tka;*.csv;*.txt|ats files (*.ats)|*.ats|IAEA SPE files (*.spe)|*.spe|N42 files (*.n42;*.xml)|*.n42;*.xml|RadiaCode/BecqMoni XML files (*.xml)|*.xml|Canberra CNF files (*.cnf)|*.cnf|TKA files (*.tka)|*.tka|Text/CSV files (*.csv;*.txt)|*.csv;*.txt||</translation>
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
    <name>N42Reader</name>
    <message>
        <source>N42の文書ではありません。</source>
        <translation>Not an N42 document.</translation>
    </message>
    <message>
        <source>測定スペクトルがありません。</source>
        <translation>No measured spectrum.</translation>
    </message>
    <message>
        <source>スペクトルにChannelDataがありません。</source>
        <translation>A spectrum has no ChannelData.</translation>
    </message>
    <message>
        <source>数値ではない値があります。</source>
        <translation>A value is not a number.</translation>
    </message>
    <message>
        <source>カウントが負の値です。</source>
        <translation>A count is negative.</translation>
    </message>
    <message>
        <source>CountedZeroesの0の個数が正しくありません。</source>
        <translation>The number of zeros in CountedZeroes is invalid.</translation>
    </message>
    <message>
        <source>ChannelDataの圧縮方式が分かりません。</source>
        <translation>The compression of ChannelData is unknown.</translation>
    </message>
    <message>
        <source>チャンネル数が1～65536の範囲にありません。</source>
        <translation>The channel count is not within 1 to 65536.</translation>
    </message>
    <message>
        <source>時間が読めません。</source>
        <translation>A duration cannot be read.</translation>
    </message>
    <message>
        <source>測定時間がありません。</source>
        <translation>No live time or real time.</translation>
    </message>
    <message>
        <source>開始時刻が読めません。</source>
        <translation>The start time cannot be read.</translation>
    </message>
    <message>
        <source>エネルギー校正が三次を超えています。</source>
        <translation>The energy calibration is of higher order than cubic.</translation>
    </message>
    <message>
        <source>エネルギー境界の数がチャンネル数と合いません。</source>
        <translation>The number of energy boundaries does not match the channel count.</translation>
    </message>
    <message>
        <source>エネルギー偏差の組が正しくありません。</source>
        <translation>The energy deviation pairs are invalid.</translation>
    </message>
    <message>
        <source>参照されたエネルギー校正がありません。</source>
        <translation>The energy calibration referred to is missing.</translation>
    </message>
    <message>
        <source>エネルギー校正点が正しくありません（2点以上、チャンネル昇順）。</source>
        <translation>The energy calibration points are invalid (two or more, in rising channel order).</translation>
    </message>
    <message>
        <source>エネルギー校正の式が多項式ではありません。</source>
        <translation>The energy calibration is not a polynomial.</translation>
    </message>
    <message>
        <source>重量が読めません。</source>
        <translation>The weight cannot be read.</translation>
    </message>
    <message>
        <source>エネルギー校正が有限のエネルギーになりません。</source>
        <translation>The energy calibration gives energies that are not finite.</translation>
    </message>
    <message>
        <source>測定時間が0です。</source>
        <translation>The live time or real time is 0.</translation>
    </message>
</context>
<context>
    <name>NuclideResults</name>
    <message>
        <source>検出</source>
        <translation>Detected</translation>
    </message>
    <message>
        <source>不検出</source>
        <translation>Not detected</translation>
    </message>
    <message>
        <source>ピークあり (BG未補正)</source>
        <translation>Peak (BG not subtracted)</translation>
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
        <source>シフト </source>
        <translation>Shift </translation>
    </message>
    <message>
        <source>フィット</source>
        <translation>Fit</translation>
    </message>
    <message>
        <source>ウィンドウ法</source>
        <translation>Window method</translation>
    </message>
    <message>
        <source>容器 </source>
        <translation>container </translation>
    </message>
    <message>
        <source>容器不明</source>
        <translation>container unknown</translation>
    </message>
    <message>
        <source>ゲイン </source>
        <translation>gain </translation>
    </message>
    <message>
        <source>フィットできません</source>
        <translation>the fit failed</translation>
    </message>
    <message>
        <source> の参照</source>
        <translation> references</translation>
    </message>
    <message>
        <source> の参照スペクトルなし</source>
        <translation>: no reference spectra</translation>
    </message>
    <message>
        <source> の参照では分離できない核種: </source>
        <translation>: its references cannot separate </translation>
    </message>
    <message>
        <source>スクリーニングレベル </source>
        <translation>screening level </translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>校正時と異なるウィンドウ</source>
        <translation>Window differs from calibration</translation>
    </message>
    <message>
        <source>測定</source>
        <translation>Measurement</translation>
    </message>
    <message>
        <source>核種</source>
        <translation>Nuclide</translation>
    </message>
    <message>
        <source>解析法</source>
        <translation>Method</translation>
    </message>
    <message>
        <source>下限
[keV]</source>
        <translation>Low
[keV]</translation>
    </message>
    <message>
        <source>上限
[keV]</source>
        <translation>High
[keV]</translation>
    </message>
    <message>
        <source>ch数</source>
        <translation>Channels</translation>
    </message>
    <message>
        <source>グロス</source>
        <translation>Gross</translation>
    </message>
    <message>
        <source>連続部</source>
        <translation>Continuum</translation>
    </message>
    <message>
        <source>正味 ± 1σ</source>
        <translation>Net ± 1σ</translation>
    </message>
    <message>
        <source>決定
しきい値</source>
        <translation>Decision
threshold</translation>
    </message>
    <message>
        <source>検出
限界</source>
        <translation>Detection
limit</translation>
    </message>
    <message>
        <source>放射能濃度 ± 1σ
[Bq/kg]</source>
        <translation>Activity ± 1σ
[Bq/kg]</translation>
    </message>
    <message>
        <source>決定しきい値
[Bq/kg]</source>
        <translation>Decision
threshold [Bq/kg]</translation>
    </message>
    <message>
        <source>検出限界
[Bq/kg]</source>
        <translation>Detection
limit [Bq/kg]</translation>
    </message>
    <message>
        <source>判定</source>
        <translation>Verdict</translation>
    </message>
    <message>
        <source>注記</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>ファイル</source>
        <translation>File</translation>
    </message>
    <message>
        <source>シフト [ch]</source>
        <translation>Shift [ch]</translation>
    </message>
    <message>
        <source>ゲイン</source>
        <translation>Gain</translation>
    </message>
    <message>
        <source>χ2/ν</source>
        <translation>χ2/ν</translation>
    </message>
    <message>
        <source>下限 [keV]</source>
        <translation>Low [keV]</translation>
    </message>
    <message>
        <source>上限 [keV]</source>
        <translation>High [keV]</translation>
    </message>
    <message>
        <source>ピーク</source>
        <translation>Peak</translation>
    </message>
    <message>
        <source>ピーク 1σ</source>
        <translation>Peak 1σ</translation>
    </message>
    <message>
        <source>BGピーク</source>
        <translation>BG peak</translation>
    </message>
    <message>
        <source>BGピーク 1σ</source>
        <translation>BG peak 1σ</translation>
    </message>
    <message>
        <source>正味</source>
        <translation>Net</translation>
    </message>
    <message>
        <source>正味 1σ</source>
        <translation>Net 1σ</translation>
    </message>
    <message>
        <source>決定しきい値</source>
        <translation>Decision threshold</translation>
    </message>
    <message>
        <source>検出限界</source>
        <translation>Detection limit</translation>
    </message>
    <message>
        <source>放射能濃度 [Bq/kg]</source>
        <translation>Activity concentration [Bq/kg]</translation>
    </message>
    <message>
        <source>放射能濃度 1σ [Bq/kg]</source>
        <translation>Activity concentration 1σ [Bq/kg]</translation>
    </message>
    <message>
        <source>決定しきい値 [Bq/kg]</source>
        <translation>Decision threshold [Bq/kg]</translation>
    </message>
    <message>
        <source>検出限界 [Bq/kg]</source>
        <translation>Detection limit [Bq/kg]</translation>
    </message>
    <message>
        <source>: 校正のエネルギーが 0 keV から整数 keV の刻みではありません。グラフのエネルギー軸は整数 keV の刻みで描かれるため、計数に使う校正エネルギーとずれます。</source>
        <translation>: the calibration&apos;s energies do not step in whole keV from 0 keV. The graph&apos;s energy axis is drawn in whole keV steps, so it is off from the calibrated energies the counts use.</translation>
    </message>
    <message>
        <source>ATSEfficiencyDef.txt の記述に間違いがあるため、放射能濃度は求められません。</source>
        <translation>ATSEfficiencyDef.txt contains an error, so no activity concentrations can be given.</translation>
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
    <name>RadiacodeXmlReader</name>
    <message>
        <source>ResultDataFileの文書ではありません。</source>
        <translation>Not a ResultDataFile document.</translation>
    </message>
    <message>
        <source>EnergySpectrumがありません。</source>
        <translation>No EnergySpectrum.</translation>
    </message>
    <message>
        <source>スペクトルにSpectrumのDataPointがありません。</source>
        <translation>The spectrum has no DataPoint in its Spectrum.</translation>
    </message>
    <message>
        <source>カウントが数値ではないか負の値です。</source>
        <translation>A count is not a number or is negative.</translation>
    </message>
    <message>
        <source>チャンネル数が読めません。</source>
        <translation>The channel count cannot be read.</translation>
    </message>
    <message>
        <source>NumberOfChannelsとデータの数が合いません。</source>
        <translation>NumberOfChannels does not match the number of data points.</translation>
    </message>
    <message>
        <source>チャンネル数が1～65536の範囲にありません。</source>
        <translation>The channel count is not within 1 to 65536.</translation>
    </message>
    <message>
        <source>MeasurementTimeが読めません。</source>
        <translation>MeasurementTime cannot be read.</translation>
    </message>
    <message>
        <source>MeasurementTimeがありません。</source>
        <translation>No MeasurementTime.</translation>
    </message>
    <message>
        <source>開始時刻が読めません。</source>
        <translation>The start time cannot be read.</translation>
    </message>
    <message>
        <source>エネルギー校正の係数が読めません。</source>
        <translation>An energy calibration coefficient cannot be read.</translation>
    </message>
    <message>
        <source>PolynomialOrderが読めません。</source>
        <translation>PolynomialOrder cannot be read.</translation>
    </message>
    <message>
        <source>PolynomialOrderと係数の数が合いません。</source>
        <translation>PolynomialOrder does not match the number of coefficients.</translation>
    </message>
    <message>
        <source>エネルギー校正が三次を超えています。</source>
        <translation>The energy calibration is of higher order than cubic.</translation>
    </message>
    <message>
        <source>エネルギー校正が有限のエネルギーになりません。</source>
        <translation>The energy calibration gives energies that are not finite.</translation>
    </message>
    <message>
        <source>MeasurementTimeが0です。</source>
        <translation>MeasurementTime is 0.</translation>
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
    <name>ReferenceIssue</name>
    <message>
        <source>「%s」が「核種=放射能:相対標準不確かさ」の形ではありません。</source>
        <translation>&quot;%s&quot; is not of the form &quot;nuclide=activity:relative standard uncertainty&quot;.</translation>
    </message>
    <message>
        <source>核種「%s」は扱えません (131I, 134Cs, 137Cs, 40K, 226Ra, 232Th のみ)。</source>
        <translation>The nuclide &quot;%s&quot; is not supported (only 131I, 134Cs, 137Cs, 40K, 226Ra and 232Th are).</translation>
    </message>
    <message>
        <source>%s が二度あります。</source>
        <translation>%s is given twice.</translation>
    </message>
    <message>
        <source>%s の放射能が 0 より大きい数ではありません。</source>
        <translation>The activity of %s is not a number above 0.</translation>
    </message>
    <message>
        <source>%s の相対標準不確かさが 0 以上 1 未満の数ではありません。</source>
        <translation>The relative standard uncertainty of %s is not a number from 0 to below 1.</translation>
    </message>
    <message>
        <source>BGスペクトルがありません。</source>
        <translation>The file has no background spectrum.</translation>
    </message>
    <message>
        <source>放射能が入力された核種がありません。</source>
        <translation>No nuclide has an activity entered.</translation>
    </message>
    <message>
        <source>GEOMETRY にタブか改行があります。</source>
        <translation>GEOMETRY holds a tab or a line break.</translation>
    </message>
    <message>
        <source>校正日時「%s」が「YYYY-MM-DD HH:MM」の形ではありません。</source>
        <translation>The certificate date &quot;%s&quot; is not of the form &quot;YYYY-MM-DD HH:MM&quot;.</translation>
    </message>
    <message>
        <source>測定日時 (DATE) を読めません。</source>
        <translation>The measurement date (DATE) cannot be read.</translation>
    </message>
    <message>
        <source>校正日時 %s が測定日時 (DATE) より後です。</source>
        <translation>The certificate date %s lies after the measurement date (DATE).</translation>
    </message>
    <message>
        <source>%s の記述に間違いがあります。直すか取り除いてください。</source>
        <translation>%s contains an error. Correct it or remove it first.</translation>
    </message>
    <message>
        <source>%s にコピーできません (%s)。</source>
        <translation>The file cannot be copied into %s (%s).</translation>
    </message>
    <message>
        <source>%s を書き込めません。</source>
        <translation>%s cannot be written.</translation>
    </message>
    <message>
        <source>「%s」という参照スペクトルは登録されていません。</source>
        <translation>No reference spectrum is stored as &quot;%s&quot;.</translation>
    </message>
</context>
<context>
    <name>ReportCommand</name>
    <message>
        <source>PDFファイル(*.pdf)|*.pdf||</source>
        <translation>PDF files (*.pdf)|*.pdf||</translation>
    </message>
    <message>
        <source>報告する測定がありません。ファイルを読み込んでください。</source>
        <translation>There is no measurement to report. Load a file first.</translation>
    </message>
    <message>
        <source>SampleRegister.csv の記述に間違いがあるため、入力した試料情報は使われません。</source>
        <translation>SampleRegister.csv has errors, so the sample details entered are not used.</translation>
    </message>
    <message>
        <source>ReportTemplate.txt の記述に間違いがあります。「報告書の設定...」で直してください。

報告書は保存されませんでした。</source>
        <translation>ReportTemplate.txt has errors. Correct them in the report settings.

The report was not saved.</translation>
    </message>
    <message>
        <source>報告書番号を取れませんでした。ReportTemplate.txt の report_number と ReportCounter.txt を確かめてください。

報告書は保存されませんでした。</source>
        <translation>No report number could be taken. Check report_number in ReportTemplate.txt and ReportCounter.txt.

The report was not saved.</translation>
    </message>
</context>
<context>
    <name>ReportContent</name>
    <message>
        <source>容器不明</source>
        <translation>unknown</translation>
    </message>
    <message>
        <source>試料ID</source>
        <translation>Sample ID</translation>
    </message>
    <message>
        <source>試料名</source>
        <translation>Sample name</translation>
    </message>
    <message>
        <source>依頼者</source>
        <translation>Customer</translation>
    </message>
    <message>
        <source>採取日時</source>
        <translation>Sampling date</translation>
    </message>
    <message>
        <source>受付日時</source>
        <translation>Received</translation>
    </message>
    <message>
        <source>容器</source>
        <translation>Container</translation>
    </message>
    <message>
        <source>重量</source>
        <translation>Weight</translation>
    </message>
    <message>
        <source>備考</source>
        <translation>Remarks</translation>
    </message>
    <message>
        <source>測定方法</source>
        <translation>Method</translation>
    </message>
    <message>
        <source>解析方法</source>
        <translation>Analysis</translation>
    </message>
    <message>
        <source>全スペクトルの最小二乗当てはめ (この容器で測定した参照スペクトルによる)</source>
        <translation>Least-squares fit of the whole spectrum (with reference spectra measured in this container)</translation>
    </message>
    <message>
        <source>核種ウィンドウ法 (この容器には参照スペクトルがありません)</source>
        <translation>Nuclide windows (no reference spectra for this container)</translation>
    </message>
    <message>
        <source>当てはめ</source>
        <translation>Fit</translation>
    </message>
    <message>
        <source>検出器</source>
        <translation>Detector</translation>
    </message>
    <message>
        <source>測定開始日時</source>
        <translation>Measurement start</translation>
    </message>
    <message>
        <source>測定時間</source>
        <translation>Counting time</translation>
    </message>
    <message>
        <source> 秒</source>
        <translation> s</translation>
    </message>
    <message>
        <source> 秒 (ライブタイム)</source>
        <translation> s (live time)</translation>
    </message>
    <message>
        <source>バックグラウンド測定</source>
        <translation>Background measurement</translation>
    </message>
    <message>
        <source>なし</source>
        <translation>none</translation>
    </message>
    <message>
        <source>日時の記録なし</source>
        <translation>date not recorded</translation>
    </message>
    <message>
        <source>校正</source>
        <translation>Calibration</translation>
    </message>
    <message>
        <source>減衰補正</source>
        <translation>Decay correction</translation>
    </message>
    <message>
        <source>採取日時に補正</source>
        <translation>to the sampling date</translation>
    </message>
    <message>
        <source>なし (測定開始時の値)</source>
        <translation>none (values at the start of counting)</translation>
    </message>
    <message>
        <source>決定しきい値・検出限界値</source>
        <translation>Characteristic limits</translation>
    </message>
    <message>
        <source>不確かさ</source>
        <translation>Uncertainty</translation>
    </message>
    <message>
        <source>拡張不確かさ U (包含係数 k = 2)</source>
        <translation>expanded uncertainty U (coverage factor k = 2)</translation>
    </message>
    <message>
        <source>不検出 (検出限界値なし)</source>
        <translation>not detected (no detection limit)</translation>
    </message>
    <message>
        <source>ピークあり (BG未補正)</source>
        <translation>peak found (background not subtracted)</translation>
    </message>
    <message>
        <source>ウィンドウを計数できません</source>
        <translation>the window cannot be counted</translation>
    </message>
    <message>
        <source>解析できません</source>
        <translation>cannot be analysed</translation>
    </message>
    <message>
        <source>判定できません</source>
        <translation>No verdict possible</translation>
    </message>
    <message>
        <source>判定不可 (測定下限値が 25 Bq/kg を超えています)</source>
        <translation>No verdict (the detection limit exceeds 25 Bq/kg)</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>解析方法: 核種ウィンドウ法。連続部は各ウィンドウの両側の側帯 (%d チャンネルずつ) から求めています。</source>
        <translation>Analysis: nuclide windows. The continuum under each window is taken from the side bands on either side of it (%d channels each).</translation>
    </message>
    <message>
        <source>解析方法: 全スペクトルの最小二乗当てはめ。ゲイン g = %.4f、</source>
        <translation>Analysis: least-squares fit of the whole spectrum. Gain g = %.4f, </translation>
    </message>
    <message>
        <source>、BGの倍率 β0 = %.4f、傾き β1 = %.4f。</source>
        <translation>, background scale β0 = %.4f, slope β1 = %.4f.</translation>
    </message>
    <message>
        <source>計数のチャンネルシフト: %s (グラフも同じシフトで描いています)。</source>
        <translation>Channel shift of the counts: %s (the graph is drawn with the same shift).</translation>
    </message>
    <message>
        <source>判定: </source>
        <translation>Verdict: </translation>
    </message>
    <message>
        <source> (スクリーニングレベル %d Bq/kg)</source>
        <translation> (screening level %d Bq/kg)</translation>
    </message>
    <message>
        <source>注記コード: </source>
        <translation>Note codes: </translation>
    </message>
    <message>
        <source>核種</source>
        <translation>Nuclide</translation>
    </message>
    <message>
        <source>ウィンドウ [keV]</source>
        <translation>Window [keV]</translation>
    </message>
    <message>
        <source>グロス</source>
        <translation>Gross</translation>
    </message>
    <message>
        <source>連続部</source>
        <translation>Continuum</translation>
    </message>
    <message>
        <source>正味 ± 1σ</source>
        <translation>Net ± 1σ</translation>
    </message>
    <message>
        <source>決定しきい値</source>
        <translation>Decision threshold</translation>
    </message>
    <message>
        <source>検出限界</source>
        <translation>Detection limit</translation>
    </message>
    <message>
        <source>判定</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>放射能 ± 1σ [Bq]</source>
        <translation>Activity ± 1σ [Bq]</translation>
    </message>
    <message>
        <source>決定しきい値 [Bq]</source>
        <translation>Decision threshold [Bq]</translation>
    </message>
    <message>
        <source>検出限界 [Bq]</source>
        <translation>Detection limit [Bq]</translation>
    </message>
    <message>
        <source>検出</source>
        <translation>detected</translation>
    </message>
    <message>
        <source>参照スペクトル </source>
        <translation>Reference spectrum </translation>
    </message>
    <message>
        <source> (線源の証明日 </source>
        <translation> (source certified </translation>
    </message>
    <message>
        <source>不検出</source>
        <translation>not detected</translation>
    </message>
</context>
<context>
    <name>ReportGraphs</name>
    <message>
        <source>測定</source>
        <translation> Measured </translation>
    </message>
    <message>
        <source>ＢＧ</source>
        <translation> Background </translation>
    </message>
    <message>
        <source>[測定-ＢＧ]</source>
        <translation> Measured - background </translation>
    </message>
</context>
<context>
    <name>ReportNumber</name>
    <message>
        <source>report_number が {n...} を含むパターンではありません</source>
        <translation>report_number is not a pattern with {n...}</translation>
    </message>
    <message>
        <source> が正の整数ではないか、ロックできないか、書き込めません</source>
        <translation> holds no positive whole number, or cannot be locked or written</translation>
    </message>
</context>
<context>
    <name>ReportPdf</name>
    <message>
        <source>放射性物質測定結果報告書</source>
        <translation>Test Report: Radioactivity Measurement</translation>
    </message>
    <message>
        <source>解析メモ</source>
        <translation>Analysis Memo</translation>
    </message>
    <message>
        <source>作業者のための記録です。報告書の一部ではありません。</source>
        <translation>For the operator&apos;s records; not part of the report.</translation>
    </message>
    <message>
        <source>測定結果一覧</source>
        <translation>Summary of Results</translation>
    </message>
    <message>
        <source>報告書番号 </source>
        <translation>Report No. </translation>
    </message>
    <message>
        <source>発行日 </source>
        <translation>Issued </translation>
    </message>
    <message>
        <source>TEL </source>
        <translation>Tel. </translation>
    </message>
    <message>
        <source>試料</source>
        <translation>Sample</translation>
    </message>
    <message>
        <source>測定結果</source>
        <translation>Results</translation>
    </message>
    <message>
        <source>測定・解析の方法</source>
        <translation>Measurement and Analysis</translation>
    </message>
    <message>
        <source>核種</source>
        <translation>Nuclide</translation>
    </message>
    <message>
        <source>測定したγ線</source>
        <translation>Gamma line</translation>
    </message>
    <message>
        <source>放射能濃度 [Bq/kg]</source>
        <translation>Activity concentration [Bq/kg]</translation>
    </message>
    <message>
        <source>備考</source>
        <translation>Remarks</translation>
    </message>
    <message>
        <source>放射性セシウム</source>
        <translation>Radiocaesium</translation>
    </message>
    <message>
        <source>判定</source>
        <translation>Verdict</translation>
    </message>
    <message>
        <source>スクリーニングレベル %d Bq/kg (放射性セシウム合計に対して)</source>
        <translation>Screening level %d Bq/kg (for the radiocaesium sum)</translation>
    </message>
    <message>
        <source>解析できませんでした。</source>
        <translation>The measurement could not be analysed.</translation>
    </message>
    <message>
        <source>測定スペクトル (チャンネルシフト: %s)</source>
        <translation>Measured spectrum (channel shift: %s)</translation>
    </message>
    <message>
        <source>なし</source>
        <translation>none</translation>
    </message>
    <message>
        <source>測定者</source>
        <translation>Measured by</translation>
    </message>
    <message>
        <source>承認者</source>
        <translation>Approved by</translation>
    </message>
    <message>
        <source>印</source>
        <translation>Sign</translation>
    </message>
    <message>
        <source>試料 </source>
        <translation>Sample </translation>
    </message>
    <message>
        <source>・</source>
        <translation>- </translation>
    </message>
</context>
<context>
    <name>ReportSummary</name>
    <message>
        <source>報告書番号</source>
        <translation>Report No.</translation>
    </message>
    <message>
        <source>試料ID</source>
        <translation>Sample ID</translation>
    </message>
    <message>
        <source>試料名</source>
        <translation>Sample name</translation>
    </message>
    <message>
        <source>判定</source>
        <translation>Verdict</translation>
    </message>
</context>
<context>
    <name>ReportTemplate</name>
    <message>
        <source>%d行目：</source>
        <translation>line %d: </translation>
    </message>
    <message>
        <source>「key=value」の形ではありません</source>
        <translation>no &quot;key=value&quot;</translation>
    </message>
    <message>
        <source>知らないキー「</source>
        <translation>unknown key &quot;</translation>
    </message>
    <message>
        <source>」です</source>
        <translation>&quot;</translation>
    </message>
    <message>
        <source>「</source>
        <translation>&quot;</translation>
    </message>
    <message>
        <source>」が二度目です</source>
        <translation>&quot; a second time</translation>
    </message>
    <message>
        <source>通常のファイルではないか、読めないか、長すぎます</source>
        <translation>no regular file, unreadable or too long</translation>
    </message>
    <message>
        <source>値に改行があります</source>
        <translation>a value holds a line end</translation>
    </message>
    <message>
        <source>書き込めません</source>
        <translation>cannot be written</translation>
    </message>
</context>
<context>
    <name>ReportText</name>
    <message>
        <source>%04d年%02d月%02d日 %02d:%02d</source>
        <translation>%04d-%02d-%02d %02d:%02d</translation>
    </message>
    <message>
        <source>&lt; 検出限界値 (%s Bq/kg)</source>
        <translation>&lt; %s Bq/kg (detection limit)</translation>
    </message>
</context>
<context>
    <name>SampleRegister</name>
    <message>
        <source>%d行目：</source>
        <translation>line %d: </translation>
    </message>
    <message>
        <source>引用符で囲んだセルが正しく閉じていません</source>
        <translation>a quoted cell is not closed where it should be</translation>
    </message>
    <message>
        <source>見出しの行が次のとおりではありません：</source>
        <translation>the header is not </translation>
    </message>
    <message>
        <source>セルが%zu個あります（%zu個のはずです）</source>
        <translation>%zu cells instead of %zu</translation>
    </message>
    <message>
        <source>「</source>
        <translation>&quot;</translation>
    </message>
    <message>
        <source>」は小文字の16進数で書いたSHA-256ではありません</source>
        <translation>&quot; is no SHA-256 in lowercase hexadecimal</translation>
    </message>
    <message>
        <source>次のSHA-256の行が二つあります：</source>
        <translation>a second row for </translation>
    </message>
    <message>
        <source>通常のファイルではないか、読めないか、長すぎます</source>
        <translation>no regular file, unreadable or too long</translation>
    </message>
    <message>
        <source>作業フォルダがありません</source>
        <translation>there is no work folder</translation>
    </message>
    <message>
        <source>ほかで変更中のため、変更できません</source>
        <translation>the register is not free to change</translation>
    </message>
    <message>
        <source>書き込めません</source>
        <translation>the register cannot be written</translation>
    </message>
</context>
<context>
    <name>ScreeningVerdict</name>
    <message>
        <source>判定不可 (BG未補正)</source>
        <translation>No verdict (no background)</translation>
    </message>
    <message>
        <source>判定不可 (信頼できない解析)</source>
        <translation>No verdict (unreliable analysis)</translation>
    </message>
    <message>
        <source>要確定検査 (Ge)</source>
        <translation>Confirm with Ge</translation>
    </message>
    <message>
        <source>測定下限値が 25 Bq/kg を超えています: 測定時間を延長してください</source>
        <translation>Detection limit above 25 Bq/kg: measure for longer</translation>
    </message>
    <message>
        <source>スクリーニングレベル未満</source>
        <translation>Below the screening level</translation>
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
    <name>TextReaderMessages</name>
    <message>
        <source>数値ではありません</source>
        <translation>Not a number</translation>
    </message>
    <message>
        <source>空の欄があります</source>
        <translation>An empty field</translation>
    </message>
    <message>
        <source>計数が負の値です</source>
        <translation>A negative count</translation>
    </message>
    <message>
        <source>計数がありません</source>
        <translation>No counts</translation>
    </message>
    <message>
        <source>チャンネル数が多すぎます</source>
        <translation>Too many channels</translation>
    </message>
    <message>
        <source>チャンネル数がデータと合いません</source>
        <translation>The channel count does not match the data</translation>
    </message>
    <message>
        <source>チャンネル範囲が正しくありません</source>
        <translation>The channel range is invalid</translation>
    </message>
    <message>
        <source>測定時間（ライブタイム）がありません</source>
        <translation>No live time</translation>
    </message>
    <message>
        <source>測定時間が正しくありません</source>
        <translation>The live or real time is invalid</translation>
    </message>
    <message>
        <source>測定日時が正しくありません</source>
        <translation>The measurement date is invalid</translation>
    </message>
    <message>
        <source>エネルギー校正が正しくありません</source>
        <translation>The energy calibration is invalid</translation>
    </message>
    <message>
        <source>エネルギー校正の次数が合いません</source>
        <translation>The order of the energy calibration does not match</translation>
    </message>
    <message>
        <source>エネルギー表が正しくありません</source>
        <translation>The energy table is invalid</translation>
    </message>
    <message>
        <source>エネルギーが増加していません</source>
        <translation>The energies do not rise</translation>
    </message>
    <message>
        <source>チャンネル番号が正しくありません</source>
        <translation>A channel number is invalid</translation>
    </message>
    <message>
        <source>見出し行（channel,counts）がありません</source>
        <translation>No header line (channel,counts)</translation>
    </message>
    <message>
        <source>欄の数が合いません</source>
        <translation>The number of fields does not match</translation>
    </message>
    <message>
        <source>$DATA: がありません</source>
        <translation>No $DATA:</translation>
    </message>
</context>
<context>
    <name>UnknownVariantNotice</name>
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
    <message>
        <source>は初めて見るatsファイルです。

</source>
        <translation> is an ats file of a kind not seen before.

</translation>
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
<context>
    <name>XmlInput</name>
    <message>
        <source>XMLとして読めません（</source>
        <translation>Not readable as XML (</translation>
    </message>
    <message>
        <source>）。</source>
        <translation>).</translation>
    </message>
</context>
</TS>
