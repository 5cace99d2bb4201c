/*
 * Returns the same twenty lines on each call, one value per line.
 */
#include "validsettings.h"

QStringList validSettings() {
  return {"7", "3", "12", "1", "30", "32", "2",          "203", "205",   "1",
          "4", "2", "0",  "1", "55", "0",  "german.lng", "1",   "65280", "C:\\Bilder\\feld.bmp"};
}
