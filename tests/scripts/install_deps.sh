#!/bin/sh
# install_deps.sh SCRIPT WORK_DIR
# scripts/install-deps on a machine with nothing installed (dpkg-query, sudo and apt-get stood in for
# on PATH): each target asks apt-get for what it needs and nothing that only other targets need.
script=$1
work=$2
rm -rf "$work"
mkdir -p "$work/bin"
cat >"$work/bin/dpkg-query" <<'FAKE'
#!/bin/sh
exit 1
FAKE
cat >"$work/bin/sudo" <<'FAKE'
#!/bin/sh
exec "$@"
FAKE
cat >"$work/bin/apt-get" <<FAKE
#!/bin/sh
[ "\$1" = install ] && echo "\$@" >>"$work/asked"
exit 0
FAKE
chmod +x "$work/bin/"*
fail() { echo "install_deps: $1"; cat "$work/asked"; exit 1; }
# asked TARGET: the packages apt-get was asked to install for TARGET, one a line.
asked() {
  rm -f "$work/asked"
  PATH="$work/bin:$PATH" bash "$script" "$1" >/dev/null || fail "install-deps $1 failed"
  tr ' ' '\n' <"$work/asked" | grep -v '^-' | grep -v '^install$'
}
has() { printf '%s\n' "$1" | grep -qx -- "$2"; }

play=$(asked play)
for p in g++ cmake libsdl2-dev libbullet-dev libpng-dev fonts-dejavu-core; do
  has "$play" $p || fail "play does not install $p"
done
for p in clang clang-tidy clang-format libclang-rt-14-dev libgtest-dev libgmock-dev libbenchmark-dev libcpp-httplib-dev \
  libsqlite3-dev; do
  has "$play" $p && fail "play installs $p, which only the tests and tools need"
done
test_=$(asked test)
for p in g++ libsdl2-dev libgtest-dev libgmock-dev libcpp-httplib-dev libsqlite3-dev openssl python3; do
  has "$test_" $p || fail "test does not install $p"
done
for p in clang clang-tidy clang-format libclang-rt-14-dev libbenchmark-dev; do
  has "$test_" $p && fail "test installs $p"
done
has "$(asked fuzz)" libclang-rt-14-dev || fail "fuzz does not install libFuzzer"
has "$(asked bench)" libbenchmark-dev || fail "bench does not install Google Benchmark"
has "$(asked lint)" clang-tidy || fail "lint does not install clang-tidy"
all=$(asked "")
for p in clang-format libbenchmark-dev libgtest-dev g++; do has "$all" $p || fail "no target installs $p"; done
PATH="$work/bin:$PATH" bash "$script" nonsense >/dev/null 2>&1 && fail "an unknown target was taken"
echo "install_deps: each target installs what it needs"
