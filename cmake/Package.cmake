# The Debian package: `cpack -G DEB` in the build folder (scripts/package.sh).
set(CPACK_PACKAGE_NAME korvane)
set(CPACK_PACKAGE_VENDOR "The Korvane developers")
set(KORVANE_MAINTAINER "The Korvane developers <korvane-dev@korvane.invalid>" CACHE STRING
    "Maintainer of the Debian package; the reserved .invalid domain until the project has a public address")
set(CPACK_PACKAGE_CONTACT "${KORVANE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "check cement-concrete pavement slabs against JTG D40-2002 - 路面板厚验算")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Korvane checks a trial thickness of a plain or steel-fibre
cement-concrete pavement slab against the Chinese highway standard
JTG D40-2002 and writes the check as a calculation report in Simplified
Chinese. The window and the command-line checker korvane-check share one
calculation; design inputs are kept in *.hd1 data files. Example designs
open from the window's 帮助 → 示例; example traffic surveys are installed in
/usr/share/doc/korvane/examples.
.
Korvane 按《公路水泥混凝土路面设计规范》JTG D40-2002 验算普通混凝土或钢纤维
混凝土路面板的试算厚度，并写出中文计算书。窗口与命令行验算程序 korvane-check
使用同一计算；设计输入保存为 *.hd1 数据文件。设计示例从窗口的“帮助 → 示例”
打开；交通调查示例安装在 /usr/share/doc/korvane/examples。")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The captions, the report and the complete report's PDF are Chinese (set in the
# Noto CJK faces); the standard dialogs too.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-noto-cjk, qt6-translations-l10n")
# 打印… hands the complete report's PDF to CUPS through lp.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "cups-client")
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
include(CPack)
