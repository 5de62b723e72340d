# Sourced by play.sh and test.sh with "play" or "test": installs the missing packages and configures build/.

needed_packages() {
    local list=$(<cmake/packages.txt)
    [ "$1" = test ] || list=$(grep -v '# tests only' <<<"$list")
    sed 's/#.*//' <<<"$list"
}

install_missing_packages() {
    local package missing=() sudo=()
    for package in "$@"; do
        [ "$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null)" = installed ] || missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    echo "Installing ${missing[*]}"
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

install_missing_packages $(needed_packages "$1")
# An if, not ||: as the last command of a file sourced in a subshell, bash 5.2 would run cmake in the subshell's
# place, and play.sh would stop before it builds.
if [ ! -f build/build.ninja ]; then cmake -S . -B build -G Ninja; fi
