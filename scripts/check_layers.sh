#!/usr/bin/env bash
# Checks that the folders under src/ are layered: src/CMakeLists.txt adds them from the bottom up,
# and a folder may use only the folders added before it, never one above. "Use" is both an
# include line (#include "<folder>/...") in any of its files and a library named in a
# target_link_libraries of its CMakeLists.txt. Prints every upward edge; exits 1 when there is one.
# Usage: check_layers.sh [SOURCE_FOLDER] (the project's src/ by default).
set -euo pipefail
src=$(cd "${1:-$(dirname "$0")/../src}" && pwd)

# The folders, bottom first, and each one's place in that order.
mapfile -t order < <(sed -n 's/^ *add_subdirectory(\([a-z]*\)).*/\1/p' "$src/CMakeLists.txt")
declare -A rank
for i in "${!order[@]}"; do rank[${order[$i]}]=$i; done
# The menu library's public headers are included as "tasknook/...".
[[ -n ${rank[menulib]:-} ]] && rank[tasknook]=${rank[menulib]}

# Every library and the folder it belongs to.
declare -A home
for folder in "${order[@]}"; do
    while read -r lib; do
        home[$lib]=$folder
    done < <(sed -n 's/.*sv_folder_library(\([A-Za-z_]*\).*/\1/p; s/^ *add_library(\([A-Za-z_-]*\) .*/\1/p' \
        "$src/$folder/CMakeLists.txt")
done
# The bundles of src/CMakeLists.txt (sv_core, sv_gui) stand where the highest of their parts does.
while read -r bundle parts; do
    top=-1
    for part in $parts; do
        [[ -n ${home[$part]:-} ]] && ((rank[${home[$part]}] > top)) && top=${rank[${home[$part]}]}
    done
    ((top >= 0)) && home[$bundle]=${order[$top]}
done < <(tr '\n' ' ' <"$src/CMakeLists.txt" |
    grep -o 'target_link_libraries([^)]*)' |
    sed 's/target_link_libraries(\([A-Za-z_]*\) INTERFACE \([^)]*\))/\1 \2/')

edges=0
for folder in "${order[@]}"; do
    here=${rank[$folder]}
    # Include lines.
    while IFS=: read -r file line used; do
        [[ -n ${rank[$used]:-} ]] || continue
        if ((rank[$used] > here)); then
            echo "${file#"$src"/}:$line: $folder includes $used/, a folder above it"
            edges=$((edges + 1))
        fi
    done < <(grep -rnoE '^#include "[A-Za-z_]+/' "$src/$folder" |
        sed -E 's/#include "([A-Za-z_]+)\//\1/')
    # Links.
    for lib in $(tr '\n' ' ' <"$src/$folder/CMakeLists.txt" |
        grep -o 'target_link_libraries([^)]*)' | grep -oE '\b(sv_[a-z_]+|Tasknook)\b'); do
        used=${home[$lib]:-}
        [[ -n $used ]] || continue
        if ((rank[$used] > here)); then
            echo "$folder/CMakeLists.txt: $folder links $lib of $used/, a folder above it"
            edges=$((edges + 1))
        fi
    done
done

if ((edges > 0)); then
    echo "$edges upward edge(s); the order is the one of src/CMakeLists.txt: ${order[*]}"
    exit 1
fi
echo "No upward edge over ${#order[@]} folders: ${order[*]}"
