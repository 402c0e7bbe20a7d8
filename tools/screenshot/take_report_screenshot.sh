#!/bin/bash
# Renders the customer's report of the made-up rice sample as
# docs/report-page.png and prints the PDF's size. The window writes the
# report ("解析(&A)" → "報告書をPDFで保存...", saved under the proposed name
# beside the measurement) with the sample details of a made-up sample
# register, and pdftoppm turns its page into a picture.
#
# usage: tools/screenshot/take_report_screenshot.sh [BUILD_FOLDER]   (default: build)
#
# Like the other screenshot scripts it builds nothing and runs the program
# from a copy in a temporary folder, with a made-up lab's report settings
# and efficiencies.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
repository=$(cd "$here/../.." && pwd)
build=$(cd "${1:-$repository/build}" && pwd)

if [[ ${DRIVE:-} != 1 ]]; then
    for tool in Xvfb xdotool pdftoppm sha256sum python3; do
        command -v "$tool" >/dev/null || { echo "$tool is missing" >&2; exit 1; }
    done
    . "$here/stage_program.sh"
    work=$stage/program/work
    # Efficiencies of a made-up detector for the rice sample's 1000 ml container.
    printf '%s\n' "0 365 0.045 0.05" "0 605 0.030 0.05" "0 662 0.028 0.05" "0 796 0.024 0.05" \
        "0 1460 0.014 0.05" >"$work/ATSEfficiencyDef.txt"
    cat >"$work/ReportTemplate.txt" <<'TEMPLATE'
lab_name=東雲食品放射能検査センター
lab_address=東京都江東区東雲1-2-3
lab_phone=03-1234-5678
report_number=R-{yyyy}-{nnnn}
operator=山田 花子
approver=佐藤 一郎
method=食品中の放射性セシウムスクリーニング法 (NaI(Tl) シンチレーションスペクトロメータ)
detector=NaI(Tl) 63 mm × 63 mm (AT1320A)
limits=ISO 11929 (k = 1.645)
TEMPLATE
    rice=$stage/samples/sample_rice_3600s.ats
    {
        echo "sha256,sample_id,name,geometry,weight_g,sampled,customer,remark"
        echo "$(sha256sum "$rice" | cut -d' ' -f1),S-2012-0117,玄米 (精米前),,,2012-09-28 15:00,JA 東雲,"
    } >"$work/SampleRegister.csv"
    HOME="$stage/home" XDG_CONFIG_HOME="$stage/home" DRIVE=1 STAGE="$stage" \
        "$repository/tools/xvfb/with-xvfb" --screen 1600x1000x24 -- "$0" "$build"
    pdf=$stage/samples/sample_rice_3600s.pdf
    pdftoppm -r 100 -png -singlefile "$pdf" "$repository/docs/report-page"
    echo "wrote $repository/docs/report-page.png from a report of $(( ($(stat -c %s "$pdf") + 1023) / 1024 )) KB"
    exit 0
fi

# Inside the virtual display, driven by the keyboard as in
# take_feature_screenshots.sh.
press() { xdotool key --delay 150 "$@"; sleep 0.3; }
wait_for() { # a dialog's title; waits until it is up, then until it is gone after Return
    xdotool search --sync --onlyvisible --name "$1" >/dev/null
    sleep 0.5
}

"$STAGE/program/Vellumir" >/dev/null &
program=$!
trap 'kill "$program" 2>/dev/null || true' EXIT

window=$(xdotool search --sync --onlyvisible --name '^Vellumir' | head -n 1)
xdotool windowfocus --sync "$window"
sleep 0.5
press Tab Tab Tab Tab Tab Tab Tab Tab space # atsファイルその1選択...
wait_for '^(Open|開く)$'
xdotool type --delay 20 "$STAGE/samples/sample_rice_3600s.ats"
press Return
sleep 1.5
xdotool windowfocus --sync "$window"
press alt+a Down Return                     # 解析(&A) > 報告書をPDFで保存...
wait_for '^(Save As|Save|名前を付けて保存|保存)$'
press Return                                # the proposed name beside the measurement
for _ in $(seq 50); do
    [[ -s $STAGE/samples/sample_rice_3600s.pdf ]] && break
    sleep 0.2
done
sleep 0.5
xdotool windowfocus --sync "$window"
press Escape
wait "$program"
trap - EXIT
