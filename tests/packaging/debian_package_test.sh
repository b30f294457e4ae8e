#!/usr/bin/env bash
# The Debian package `make package` builds holds exactly what the install
# step installs, under /usr, and declares the libraries it needs.
source "$(dirname "$0")/check.sh"
cmake --install "$build_dir" --prefix "$scratch/root/usr" >/dev/null || exit 1
cpack --config "$build_dir/CPackConfig.cmake" -B "$scratch/package" >/dev/null || exit 1
deb=$(ls "$scratch"/package/quillon_"$version"_*.deb)
check "the package is named quillon_VERSION_ARCH.deb" test -f "$deb"

installed=$(sed "s|^$scratch/root||" "$build_dir/install_manifest.txt" | sort)
packaged=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $NF}' | sed 's|^\./|/|' | sort)
same "the package's files are the install step's" "$installed" "$packaged"

depends=$(dpkg-deb -f "$deb" Depends)
for library in libqt6widgets6 libqt6gui6 libqt6core6 librtaudio libpulse0 libasound2 \
  qt6-qpa-plugins; do
  check "Depends names $library: $depends" grep -q "$library" <<<"$depends"
done
same "the package runs nothing at install or removal" "" \
  "$(dpkg-deb -e "$deb" "$scratch/control" && ls "$scratch/control" | grep -vxE 'control|md5sums')"

finish
