# The Debian packages the build, the tests and the program need.
build_packages=(build-essential cmake g++ libgtest-dev libgmock-dev libbenchmark-dev nlohmann-json3-dev qt6-base-dev qt6-svg-dev
  librsvg2-bin scdoc)
test_packages=(clang libclang-rt-14-dev libreoffice-writer-nogui locales libxml2-dev clang-format-14)
# A metric stand-in for Times New Roman (the credit label).
run_packages=(fonts-liberation2)
# Qt's own texts (dialog buttons and labels) in Simplified Chinese.
run_packages+=(qt6-translations-l10n)
# The window's font: it draws every character the program shows (Ⅴ included,
# which WenQuanYi Micro Hei leaves blank).
cjk_font_packages=(fonts-noto-cjk)
# Building and checking the Debian package.
package_packages=(dpkg-dev lintian desktop-file-utils appstream libxml2-utils shared-mime-info libglib2.0-bin man-db)
