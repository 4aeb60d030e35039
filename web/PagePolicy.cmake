# SPDX-License-Identifier: GPL-3.0-or-later
# The page's Content-Security-Policy: page_policy(PAGE_VAR SOURCES) writes into the page held in
# PAGE_VAR, as the content of its <meta http-equiv="Content-Security-Policy">, a policy that
# lets nothing run but the page's own code: scripts from SOURCES (the site's own address,
# 'self', or nothing for the page of one file) and the page's inline scripts by the SHA-256 of
# each, WebAssembly compiled ('wasm-unsafe-eval', never JavaScript's eval), styles only the
# page's inline ones by their SHA-256 (no style attribute), markup only through the program's
# Trusted Types policy (vellorin3) and the service worker's address through the page's
# (vellorin3-worker), no plug-in, no <base>, no form sent; everything else from SOURCES (the
# page of one file: its icon and its WebAssembly as data addresses). Written last, over the
# page as it is served; written again over a page that has one, it gives the same page.
include_guard()

# base64(HEX OUT): the bytes written as HEX (an even count of hex digits) in base64.
function(base64 hex out)
  set(alphabet "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/")
  string(LENGTH "${hex}" length)
  set(encoded "")
  set(at 0)
  while(at LESS length)
    math(EXPR left "${length} - ${at}")
    if(left GREATER 6)
      set(left 6)
    endif()
    string(SUBSTRING "${hex}" ${at} ${left} group)
    math(EXPR bytes "${left} / 2")
    # The group as 24 bits, padded with zero bytes.
    math(EXPR value "0x${group} << (8 * (3 - ${bytes}))")
    foreach(shift 18 12 6 0)
      math(EXPR index "(${value} >> ${shift}) & 63")
      string(SUBSTRING "${alphabet}" ${index} 1 digit)
      string(APPEND encoded "${digit}")
    endforeach()
    if(bytes EQUAL 1)
      string(REGEX REPLACE "..$" "==" encoded "${encoded}")
    elseif(bytes EQUAL 2)
      string(REGEX REPLACE ".$" "=" encoded "${encoded}")
    endif()
    math(EXPR at "${at} + 6")
  endwhile()
  set(${out} "${encoded}" PARENT_SCOPE)
endfunction()

# inline_hashes(PAGE TAG OUT): 'sha256-…' of the content of each inline TAG element of PAGE (a
# <script> without src), as a policy names them.
function(inline_hashes page tag out)
  set(hashes "")
  set(rest "${page}")
  string(FIND "${rest}" "<${tag}" at)
  while(NOT at EQUAL -1)
    string(SUBSTRING "${rest}" ${at} -1 rest)
    string(FIND "${rest}" ">" open_end)
    string(SUBSTRING "${rest}" 0 ${open_end} open_tag)
    math(EXPR content_at "${open_end} + 1")
    string(SUBSTRING "${rest}" ${content_at} -1 rest)
    string(FIND "${rest}" "</${tag}>" close)
    if(close EQUAL -1)
      message(FATAL_ERROR "page_policy: a <${tag}> that does not end")
    endif()
    if(NOT open_tag MATCHES " src=")
      string(SUBSTRING "${rest}" 0 ${close} content)
      string(SHA256 hash "${content}")
      base64(${hash} hash)
      string(APPEND hashes " 'sha256-${hash}'")
    endif()
    string(SUBSTRING "${rest}" ${close} -1 rest)
    string(FIND "${rest}" "<${tag}" at)
  endwhile()
  set(${out} "${hashes}" PARENT_SCOPE)
endfunction()

function(page_policy page_var sources)
  set(page "${${page_var}}")
  inline_hashes("${page}" script scripts)
  inline_hashes("${page}" style styles)
  if(sources STREQUAL "")
    set(own "")
    # The program's script fetches its WebAssembly from the data address it holds it in.
    set(others "img-src data:; connect-src data:")
  else()
    set(own " ${sources}")
    string(CONCAT others "img-src ${sources}; connect-src ${sources}; "
                         "manifest-src ${sources}; worker-src ${sources}")
  endif()
  string(CONCAT policy "default-src 'none'; script-src${own} 'wasm-unsafe-eval'${scripts}; "
                       "style-src${styles}; ${others}; object-src 'none'; base-uri 'none'; "
                       "form-action 'none'; require-trusted-types-for 'script'; "
                       "trusted-types vellorin3 vellorin3-worker")
  set(meta_pattern "<meta http-equiv=\"Content-Security-Policy\" content=\"[^\"]*\">")
  if(NOT page MATCHES "${meta_pattern}")
    message(FATAL_ERROR "page_policy: the page has no Content-Security-Policy <meta>")
  endif()
  string(REGEX REPLACE "${meta_pattern}"
         "<meta http-equiv=\"Content-Security-Policy\" content=\"${policy}\">" page "${page}")
  set(${page_var} "${page}" PARENT_SCOPE)
endfunction()
