# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the site's service worker: each file of the site with the SHA-256 of its content, and
# the cache's name from the SHA-256 of that list.
# cmake -DSITE=<site> -DFILES=<file,…> -DPROGRAM=<name> -DTEMPLATE=<sw.js.in> -P ServiceWorker.cmake

set(VELLORIN_PROGRAM ${PROGRAM})
string(REPLACE "," ";" FILES "${FILES}")
set(entries "")
foreach(file IN LISTS FILES)
  file(SHA256 ${SITE}/${file} hash)
  list(APPEND entries "'${file}': '${hash}'")
  # The site's address itself is its index.html.
  if(file STREQUAL "index.html")
    list(APPEND entries "'./': '${hash}'")
  endif()
endforeach()
list(JOIN entries ",\n  " joined)
set(VELLORIN_SITE_FILES "\n  ${joined}\n")
string(SHA256 VELLORIN_CONTENT_HASH "${joined}")
string(SUBSTRING ${VELLORIN_CONTENT_HASH} 0 16 VELLORIN_CONTENT_HASH)
configure_file(${TEMPLATE} ${SITE}/sw.js @ONLY)
