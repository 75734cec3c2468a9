# Sourced by ./play and ./test, from the project's root.

# install_packages GROUP...: installs whatever is missing of those groups of packages.txt.
install_packages() {
    local group package missing=() elevate=()
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not a Debian system: install the equivalents of cmake/packages.txt yourself." >&2
        return 0
    fi
    for group in "$@"; do
        for package in $(awk -v group="[$group]" '/^\[/ { inside = $0 == group; next } inside && !/^#/' cmake/packages.txt); do
            [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
        done
    done
    ((${#missing[@]})) || return 0

    echo "Installing: ${missing[*]}"
    ((EUID == 0)) || elevate=(sudo)
    "${elevate[@]}" apt-get update -qq
    "${elevate[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
