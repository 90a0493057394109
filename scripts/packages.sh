# The Debian packages the build, the tests and the program need.
build_packages=(build-essential cmake g++ libgtest-dev libgmock-dev libbenchmark-dev nlohmann-json3-dev qt6-base-dev qt6-svg-dev
  librsvg2-bin)
# The manual pages from their scdoc sources, and the window's as HTML for the
# window and the browser page.
build_packages+=(scdoc mandoc)
# The complete report's PDF and the chart's pictures: cairo, pango and HarfBuzz (with
# pango's headers), libpng; librsvg to test the chart's painter against the SVG.
build_packages+=(pkg-config libcairo2-dev libpango1.0-dev libpng-dev librsvg2-dev)
test_packages=(clang libclang-rt-14-dev libreoffice-writer-nogui locales libxml2-dev clang-format-14)
# Latin fonts alone, under which the complete report's PDF is refused.
test_packages+=(fonts-dejavu-core)
# pdftotext, pdffonts and pdfinfo read the complete report back.
test_packages+=(poppler-utils)
# The static analysis of the core (scripts/check-tidy.sh).
test_packages+=(clang-tidy-14)
# A metric stand-in for Times New Roman (the credit label).
run_packages=(fonts-liberation2)
# Qt's own texts (dialog buttons and labels) in Simplified Chinese.
run_packages+=(qt6-translations-l10n)
# The window's font and the complete report's PDF faces: Noto CJK draws every
# character the program shows (Ⅴ included, which WenQuanYi Micro Hei leaves
# blank), and the PDF embeds it.
cjk_font_packages=(fonts-noto-cjk)
# Building and checking the Debian package.
package_packages=(dpkg-dev lintian desktop-file-utils appstream libxml2-utils shared-mime-info libglib2.0-bin man-db)
# Reading and writing doubles in every build of the core, the browser's included.
build_packages+=(libfast-float-dev libfmt-dev)
# The core's build for the browser, checked in node.
test_packages+=(emscripten nodejs)
# The browser page: the engine compiled to WebAssembly, its build tools, and
# the browser its tests run in. npm comes from Debian only where no npm is on
# PATH, since a node installed some other way brings its own.
web_packages=(emscripten nodejs chromium scdoc mandoc)
command -v npm >/dev/null || web_packages+=(npm)
