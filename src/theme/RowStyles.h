#pragma once

namespace pictureboard {

class SkinAtlas;
class StyleSheet;

/// Registers MyTheme's styles of list rows and tiles. The skins must live as long as the sheet.
void addRowRules(StyleSheet& sheet, const SkinAtlas& skins);

}  // namespace pictureboard
