# cmake -DOUT=FILE -DPARTS="A|B|..." -P join-with-bom.cmake: the parts, one
# after the other with a blank line between, as one UTF-8 file that starts
# with a byte-order mark.
string(REPLACE "|" ";" parts "${PARTS}")
string(ASCII 239 187 191 bom)
set(text "${bom}")
set(first TRUE)
foreach(part IN LISTS parts)
    file(READ "${part}" content)
    if(NOT first)
        string(APPEND text "\n")
    endif()
    string(APPEND text "${content}")
    set(first FALSE)
endforeach()
file(WRITE "${OUT}" "${text}")
