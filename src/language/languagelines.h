#pragma once

// Lines of a language file that the handlers read when they run (the
// captions and tool tips are bound with the controls).

namespace line {

inline constexpr int kMusicDialogTitle = 40;
inline constexpr int kMusicFilter = 41;
inline constexpr int kRemoveMusicTitle = 42;  // title of both messages of "Entfernen"
inline constexpr int kMusicListEmpty = 43;
inline constexpr int kNoMusicSelected = 44;
inline constexpr int kColourDialogTitle = 109;
inline constexpr int kPictureDialogTitle = 110;
inline constexpr int kPictureFilter = 111;

}  // namespace line
