/*
 * Builds the twenty lines of a valid settings.game and replaces the lines named in the changes.
 */
#include "validsettings.h"

QStringList validSettings(std::initializer_list<SettingsChange> changes) {
  QStringList lines = {
      "7", "3", "12", "1", "30", "32", "2",          "203", "205",   "1",
      "4", "2", "0",  "1", "55", "0",  "german.lng", "1",   "65280", "C:\\Bilder\\feld.bmp"};
  // Each change overwrites the line at settings::lineIndex of its name, so a later change to the
  // same line wins.
  for (const auto& [line, value] : changes) lines[settings::lineIndex(line)] = value;
  return lines;
}

QStringList validMusicList() { return {"2", "C:\\Musik\\eins.mp3", "C:\\Musik\\zwei.mp3"}; }
