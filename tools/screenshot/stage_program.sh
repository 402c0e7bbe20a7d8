# Sourced by the screenshot scripts, with $build and $repository set: a copy
# of the built program in the temporary folder $stage (removed at exit) with
# only the converter and the filter definitions in its work/ (a preference
# file left in the build's work folder would change what the window shows),
# an empty home in $stage/home, the two made-up measurements in
# $stage/samples, and docs/ made.
[[ -x "$build/Vellumir" && -d "$build/work" ]] || { echo "no built Vellumir with work/ in $build" >&2; exit 1; }
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
mkdir "$stage/program" "$stage/program/work" "$stage/home"
cp "$build/Vellumir" "$stage/program/"
cp -P "$build/work/nkf" "$build/work/ATSFilterDef.txt" "$stage/program/work/"
python3 "$repository/tools/sample_measurements/make_samples.py" "$stage/samples" >/dev/null
mkdir -p "$repository/docs"
