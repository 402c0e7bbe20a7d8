// The messages that tell why a measurement file could not be loaded (CP932),
// each ending with the failed step.
#pragma once

inline constexpr char kOnlyATSMessage[] = "atsファイルのみ読めます。";
inline constexpr char kLaunchFailedMessage[] = "atsファイルからの情報取得に失敗しました。[LaunchNKF]";
inline constexpr char kOpenFailedMessage[] = "atsファイルの読み込みに失敗しました。[fopen]";
inline constexpr char kParseFailedMessage[] = "atsファイルからの情報取得に失敗しました。[GetATSInfo]";
