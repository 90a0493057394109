# The Debian packages the build, the tests and the program need.
build_packages=(build-essential cmake g++ libgtest-dev libgmock-dev libbenchmark-dev nlohmann-json3-dev qt6-base-dev)
test_packages=(clang libclang-rt-14-dev libreoffice-writer-nogui)
run_packages=(fonts-wqy-microhei fonts-liberation2)
