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
