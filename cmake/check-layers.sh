#!/usr/bin/env bash
# Fails on an include against the layers. The compiler sees to this for whatever it compiles (Layers.cmake); this
# also covers paths that climb out of a layer, and headers that only a higher layer includes.
set -euo pipefail
cd "$(dirname "$0")/../src"

game='story|stage|localisation_sound|menus|avatar|chat_content|platform|tools'
broken=0

# may_include "FOLDERS" PATTERN: the project's headers that those folders include must match the pattern.
may_include() {
    if grep -rn '^#include ".*\.h"' $1 | grep -vE "#include \"($2)/[A-Za-z/_]+\.h\""; then broken=1; fi
}

may_include "engine/core" "engine/core"
may_include "engine" "engine"
may_include "host" "engine|host"
may_include "*/model" "engine/core|($game)/model"
may_include "${game//|/ }" "engine|$game"
exit $broken
