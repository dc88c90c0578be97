# Reads the change-log cases as the dev server lists them (one JSON array) and prints
# each case's place among the cases that hold it, outermost first, one line a case:
# "claim_charge/item_used/buff_added". A case is an object whose "context" has "@type".
function gotString(s) {
    if (expectKey) {
        key[d] = s
    } else if (key[d] == "@type" && d > 1 && key[d - 1] == "context") {
        type[id[d - 1]] = s
    }
}
{ text = text $0 "\n" }
END {
    n = length(text)
    d = 0; ids = 0; inString = 0; expectKey = 0
    for (i = 1; i <= n; i++) {
        c = substr(text, i, 1)
        if (inString) {
            if (c == "\\") { buf = buf substr(text, i, 2); i++; continue }
            if (c == "\"") { inString = 0; gotString(buf); continue }
            buf = buf c
            continue
        }
        if (c == "\"") { inString = 1; buf = ""; continue }
        if (c == "{" || c == "[") {
            d++; kind[d] = c; id[d] = ++ids; parent[ids] = d > 1 ? id[d - 1] : 0; key[d] = ""
            expectKey = c == "{"
            continue
        }
        if (c == "}" || c == "]") { d--; expectKey = 0; continue }
        if (c == ",") { expectKey = kind[d] == "{"; continue }
        if (c == ":") { expectKey = 0; continue }
    }
    for (x = 1; x <= ids; x++) {
        if (!(x in type)) continue
        path = type[x]
        for (p = parent[x]; p; p = parent[p])
            if (p in type) path = type[p] "/" path
        print path
    }
}
