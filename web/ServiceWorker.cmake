# SPDX-License-Identifier: GPL-3.0-or-later
# Names the site's files by their content: writes the site's index.html from PAGE (by default
# the site's own) with each file it loads named by the SHA-256 of its content and its policy
# (PagePolicy.cmake), then the site's
# service worker: each file of the site with that hash, and the cache's name from the SHA-256 of
# that list. Run again over a site it wrote, it gives the same files.
# With HEADER, it also writes there the Content-Security-Policy header that a host should send
# with the site: the page's policy and frame-ancestors, which a page's own <meta> cannot give.
# cmake -DSITE=<site> -DFILES=<file,…> -DPROGRAM=<name> -DTEMPLATE=<sw.js.in> [-DPAGE=<page>]
#       [-DHEADER=<file>] -P ServiceWorker.cmake

include(${CMAKE_CURRENT_LIST_DIR}/PagePolicy.cmake)
set(VELLORIN_PROGRAM ${PROGRAM})
string(REPLACE "," ";" FILES "${FILES}")
if(NOT DEFINED PAGE)
  set(PAGE ${SITE}/index.html)
endif()

# A browser keeps in memory what a page loaded, by its address, and may give it to a later load
# of the page before the service worker is asked: a script of the old version beside the new
# version's page. The page asks for page.js?<the first 16 hex digits of its SHA-256>, an
# address that each version has of its own. The worker answers it with page.js.
file(READ ${PAGE} page)
foreach(file IN LISTS FILES)
  if(file STREQUAL "index.html")
    continue()
  endif()
  file(SHA256 ${SITE}/${file} hash)
  string(SUBSTRING ${hash} 0 16 hash)
  string(REPLACE "." "\\." pattern "${file}")
  string(REGEX REPLACE "(href|src)=\"${pattern}(\\?[0-9a-f]*)?\"" "\\1=\"${file}?${hash}\""
         page "${page}")
endforeach()
page_policy(page "'self'")
file(WRITE ${SITE}/index.html "${page}")
if(DEFINED HEADER)
  string(REGEX MATCH "http-equiv=\"Content-Security-Policy\" content=\"([^\"]*)\"" _ "${page}")
  file(WRITE ${HEADER} "Content-Security-Policy: ${CMAKE_MATCH_1}; frame-ancestors 'none'\n")
endif()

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
