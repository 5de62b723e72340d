# Sourced by play.sh and test.sh: installs the missing packages and configures build/.

install_missing_packages() {
    local package missing=() sudo=()
    for package in $(grep -v '^#' cmake/packages.txt); do
        [ "$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null)" = installed ] || missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    echo "Installing ${missing[*]}"
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

install_missing_packages
[ -f build/build.ninja ] || cmake -S . -B build -G Ninja
