# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the page of one file: the site's index.html (as configured, its style already inline,
# before its files are named by content) with its scripts and its icon inline too, and a policy
# of its own (PagePolicy.cmake).
# cmake -DPAGE=<index.html> -DSITE=<site> -DPROGRAM=<the program's .js, its WebAssembly inline>
# -DOUTPUT=<page> -P OneFile.cmake

include(${CMAKE_CURRENT_LIST_DIR}/PagePolicy.cmake)
file(READ ${PAGE} page)
file(READ ${SITE}/page.js script)
file(READ ${PROGRAM} program)
file(READ ${SITE}/icon.svg icon)

# inline(TEXT OUT): TEXT made safe inside a <script> element, which ends at the first
# "</" followed by its own name.
function(inline text out)
  string(REPLACE "</" "<\\/" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# replace(FROM TO): replaces FROM in the page, which must hold it once.
function(replace from to)
  string(FIND "${page}" "${from}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "index.html has no '${from}'")
  endif()
  string(REPLACE "${from}" "${to}" replaced "${page}")
  set(page "${replaced}" PARENT_SCOPE)
endfunction()

inline("${script}" script)
inline("${program}" program)
# The icon as a data address: the characters an address cannot hold, escaped.
foreach(pair "%;%25" "#;%23" "\";%22" "<;%3C" ">;%3E" "\n;%0A")
  list(GET pair 0 from)
  list(GET pair 1 to)
  string(REPLACE "${from}" "${to}" icon "${icon}")
endforeach()

replace("<link rel=\"manifest\" href=\"manifest.webmanifest\">\n" "")
# The site fetches its WebAssembly and its scripts as it is first drawn (ProgramCode); here the
# WebAssembly is in the program's script.
string(FIND "${page}" "<script id=\"ProgramCode\">" from)
if(from EQUAL -1)
  message(FATAL_ERROR "index.html has no script ProgramCode")
endif()
string(SUBSTRING "${page}" ${from} -1 rest)
set(end_tag "</script>\n")
string(FIND "${rest}" "${end_tag}" length)
string(LENGTH "${end_tag}" end_length)
math(EXPR after "${from} + ${length} + ${end_length}")
string(SUBSTRING "${page}" 0 ${from} before)
string(SUBSTRING "${page}" ${after} -1 rest)
set(page "${before}${rest}")
replace("<link rel=\"apple-touch-icon\" href=\"icon-192.png\">\n" "")
replace("href=\"icon.svg\"" "href=\"data:image/svg+xml,${icon}\"")
# The site's page starts its scripts as it is first drawn (from its template #Scripts); here
# they run as the page is read.
replace("<template id=\"Scripts\"><script id=\"Program\" src=\"vellorin3.js\"></script><script src=\"page.js\"></script></template>"
        "<script id=\"Program\">\n${program}</script>\n<script>\n${script}</script>")
page_policy(page "")
file(WRITE ${OUTPUT} "${page}")
