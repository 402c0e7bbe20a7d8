// The message that tells why the window's conversion of an .ats file failed
// (CP932), ending with the failed step.
#pragma once

inline constexpr char kLaunchFailedMessage[] = "atsファイルからの情報取得に失敗しました。[LaunchNKF]";
