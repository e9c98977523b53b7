#!/usr/bin/env python3
"""Reads public headers with libclang and writes one description of each class:
a C++ file of `engine::TypeInfo` tables with Lua thunks, and a JSON list of the
types and fields for the content packer.

usage: bindgen.py --module NAME --root DIR --out-cpp FILE --out-json FILE
                  [--strict | --lenient] [-I DIR]... HEADER...

A public member that cannot be bound is an error (a warning with --lenient) unless
it is marked ZIN_HIDDEN. Outputs are rewritten only when their text changes.
"""
import argparse
import json
import os
import sys

try:
    import clang.cindex as ci
except ImportError:  # Debian's bindings live with Debian's interpreter
    sys.path.append("/usr/lib/python3/dist-packages")
    import clang.cindex as ci

K = ci.CursorKind
T = ci.TypeKind

ARITHMETIC = {
    T.BOOL, T.CHAR_S, T.SCHAR, T.UCHAR, T.CHAR_U, T.SHORT, T.USHORT, T.INT, T.UINT, T.LONG, T.ULONG,
    T.LONGLONG, T.ULONGLONG, T.FLOAT, T.DOUBLE,
}
# Wrappers that the binding converts, by the name of their template.
WRAPPERS = {
    "engine::Ref", "engine::Weak", "engine::List", "engine::Map", "std::optional", "std::vector",
    "std::function", "engine::Event",
}
STRING_NAMES = {"std::basic_string<char>", "std::__cxx11::basic_string<char>", "std::string"}
VIEW_NAMES = {"std::basic_string_view<char>", "std::string_view"}
# Values of any kind: read and pushed by their own hooks, never boxed.
DYNAMIC_NAMES = {"engine::ScriptValue"}
# The base's questions whether an object still lives answer for a destroyed one too: a
# script asks them exactly when its view may have gone (a late answer, a delayed call).
LIVENESS_QUERIES = {("::engine::Object", "IsAlive"), ("::engine::Object", "IsDestroyed")}
RECORD_KINDS = {K.CLASS_DECL, K.STRUCT_DECL}


def annotations(cursor):
    return {c.spelling for c in cursor.get_children() if c.kind == K.ANNOTATE_ATTR}


def hidden(cursor):
    return "zin:hidden" in annotations(cursor)


def qualified(cursor):
    parts = []
    c = cursor
    while c is not None and c.kind != K.TRANSLATION_UNIT:
        if c.spelling:
            parts.append(c.spelling)
        c = c.semantic_parent
    return list(reversed(parts))


def template_name(t):
    decl = t.get_canonical().get_declaration()
    if decl is None or decl.kind == K.NO_DECL_FOUND:
        return None
    names = qualified(decl)
    # libstdc++ keeps std types in inline namespaces
    names = [n for n in names if n not in ("__cxx11", "__1")]
    return "::".join(names)


def derives_from(decl, name, seen=None):
    if decl is None:
        return False
    seen = seen or set()
    key = decl.get_usr()
    if key in seen:
        return False
    seen.add(key)
    if "::".join(qualified(decl)) == name:
        return True
    for c in decl.get_children():
        if c.kind == K.CXX_BASE_SPECIFIER:
            base = c.type.get_canonical().get_declaration()
            if derives_from(base.get_definition() or base, name, seen):
                return True
    if decl.type.get_num_template_arguments() > 0:
        # A specialisation (a singleton base over its subclass) lists its bases in its template.
        template = ci.conf.lib.clang_getSpecializedCursorTemplate(decl)
        if template is not None and not template.kind.is_invalid():
            return derives_from(template, name, seen)
    return False


class Problem(Exception):
    pass


class Generator:
    def __init__(self, module, roots, strict):
        self.module = module
        self.roots = [os.path.realpath(r) for r in roots]
        self.strict = strict
        self.types = []  # dicts describing classes and enums, in header order
        self.seen = set()
        self.messages = []
        self.errors = 0

    # ---- reporting -----------------------------------------------------------------
    def problem(self, cursor, text):
        loc = cursor.location
        where = f"{loc.file.name if loc.file else '?'}:{loc.line}"
        level = "error" if self.strict else "warning"
        self.messages.append(f"{where}: {level}: {text} (mark it ZIN_HIDDEN to keep it from scripts)")
        if self.strict:
            self.errors += 1

    # ---- types ---------------------------------------------------------------------
    def classify(self, t, role):
        """Checks that a type can cross to scripts; returns a note of how it is passed.
        role: 'field', 'param', 'result'."""
        if t.kind == T.ELABORATED:
            t = t.get_named_type()
        c = t.get_canonical()
        if c.kind == T.LVALUEREFERENCE:
            if role == "field":
                raise Problem("a reference field")
            pointee = c.get_pointee()
            pdecl = pointee.get_canonical().get_declaration()
            if pointee.get_canonical().kind == T.RECORD and derives_from(pdecl.get_definition() or pdecl, "engine::Object"):
                if role == "arg":
                    raise Problem("an object reference in a callback (pass a Ref)")
                return "objref"
            if pointee.is_const_qualified():
                inner = self.classify(pointee, "field" if role == "arg" else role)
                return "constref" if role == "param" else inner
            if role == "arg":
                raise Problem("a non-const reference in a callback")
            if role == "param":
                self.classify(pointee, "field")
                pc = pointee.get_canonical()
                if pc.kind == T.RECORD and template_name(pc) not in WRAPPERS and pc.spelling not in STRING_NAMES:
                    return "boxref"  # a described value type: the script's boxed value itself
                return "out"
            if role == "result":
                self.classify(pointee, "result")
                return "ref"
            raise Problem("a reference field")
        if c.kind == T.RVALUEREFERENCE:
            raise Problem("an rvalue reference")
        if c.kind == T.VOID:
            if role == "result":
                return "void"
            raise Problem("void")
        if c.kind in ARITHMETIC:
            return "value"
        if c.kind == T.ENUM:
            return "value"
        if c.kind == T.POINTER:
            p = c.get_pointee()
            if p.kind in (T.CHAR_S, T.SCHAR) and p.is_const_qualified() and role == "param":
                return "cstring"
            decl = p.get_declaration()
            if p.get_canonical().kind == T.RECORD and derives_from(decl.get_definition() or decl, "engine::Object"):
                return "value"
            raise Problem(f"a pointer '{t.spelling}'")
        if c.kind == T.RECORD:
            name = template_name(c)
            spelling = c.spelling.replace("const ", "")
            if spelling in STRING_NAMES:
                return "value"
            if spelling in VIEW_NAMES:
                if role == "param":
                    return "view"
                raise Problem("a string_view that scripts would outlive")
            if name in ("glm::vec", "glm::qua") and ("float" in spelling or "int" in spelling):
                return "value"
            if name in WRAPPERS:
                if name == "engine::Event" and role != "field":
                    raise Problem("an event outside a field")
                checked = {"engine::Ref": 0, "engine::Weak": 0, "engine::Map": 2}.get(name, 1)
                for i in range(min(checked, c.get_num_template_arguments())):
                    arg = c.get_template_argument_type(i)
                    if arg.kind == T.INVALID:
                        continue
                    if arg.get_canonical().kind == T.FUNCTIONPROTO:
                        self.classify(arg.get_canonical().get_result(), "result")
                        for a in arg.get_canonical().argument_types():
                            self.classify(a, "arg")
                        continue
                    self.classify(arg, "field")
                return "value"
            if name and name.startswith("std::"):
                raise Problem(f"the type '{t.spelling}'")
            decl = c.get_declaration()
            if c.get_num_template_arguments() > 0:
                raise Problem(f"the template type '{t.spelling}'")
            if derives_from(decl.get_definition() or decl, "engine::Object"):
                raise Problem(f"an object by value '{t.spelling}' (use Ref)")
            definition = decl.get_definition()
            if definition is None or hidden(definition):
                raise Problem(f"the type '{t.spelling}', which scripts do not know")
            return "value"
        raise Problem(f"the type '{t.spelling}'")

    # ---- walking -------------------------------------------------------------------
    def in_root(self, cursor):
        f = cursor.location.file
        return f is not None and any(os.path.realpath(f.name).startswith(r + os.sep) for r in self.roots)

    def walk(self, cursor, namespace):
        for c in cursor.get_children():
            if not self.in_root(c):
                continue
            if c.kind == K.NAMESPACE:
                if c.spelling in ("", "detail", "lua", "patch") or c.spelling.startswith("zin_"):
                    continue
                self.walk(c, namespace + [c.spelling])
            elif c.kind in RECORD_KINDS and c.is_definition():
                self.add_class(c, namespace)
            elif c.kind == K.ENUM_DECL and c.is_definition():
                self.add_enum(c, namespace)

    def add_enum(self, c, namespace, outer=()):
        if hidden(c) or not c.spelling:
            return
        full = namespace + list(outer) + [c.spelling]
        key = "::".join(full)
        if key in self.seen:
            return
        self.seen.add(key)
        values = [(e.spelling, e.enum_value) for e in c.get_children() if e.kind == K.ENUM_CONSTANT_DECL]
        self.types.append({"kind": "enum", "cpp": "::" + key, "name": c.spelling, "full": ".".join(full),
                           "values": values})

    def add_class(self, c, namespace, outer=()):
        if hidden(c) or not c.spelling or c.kind == K.CLASS_TEMPLATE or c.type.get_num_template_arguments() > 0:
            return
        full = namespace + list(outer) + [c.spelling]
        key = "::".join(full)
        if key in self.seen:
            return
        self.seen.add(key)
        is_object = derives_from(c, "engine::Object")
        info = {"kind": "class", "cpp": "::" + key, "name": c.spelling, "full": ".".join(full),
                "object": is_object, "view": is_object and derives_from(c, "engine::LuaRef"),
                "base": None, "fields": [], "methods": {}, "ctors": [], "abstract": c.is_abstract_record()}
        for b in c.get_children():
            if b.kind == K.CXX_BASE_SPECIFIER and b.access_specifier == ci.AccessSpecifier.PUBLIC:
                decl = b.type.get_canonical().get_declaration()
                if decl.kind in RECORD_KINDS and not hidden(decl) and decl.type.get_num_template_arguments() <= 0:
                    info["base"] = "::".join(qualified(decl))
                break
        for m in c.get_children():
            if hidden(m):
                continue
            if m.kind in RECORD_KINDS and m.is_definition() and m.access_specifier == ci.AccessSpecifier.PUBLIC:
                self.add_class(m, namespace, list(outer) + [c.spelling])
            elif m.kind == K.ENUM_DECL and m.is_definition() and m.access_specifier == ci.AccessSpecifier.PUBLIC:
                self.add_enum(m, namespace, list(outer) + [c.spelling])
            elif m.kind in (K.FIELD_DECL, K.VAR_DECL):
                self.add_field(info, m)
            elif m.kind == K.CXX_METHOD:
                self.add_method(info, m)
            elif m.kind == K.CONSTRUCTOR:
                self.add_ctor(info, m)
        self.types.append(info)

    def add_field(self, info, m):
        public = m.access_specifier == ci.AccessSpecifier.PUBLIC
        try:
            if m.is_bitfield():
                raise Problem("a bit-field")
            self.classify(m.type, "field")
        except Problem as p:
            if public:
                self.problem(m, f"{info['name']}.{m.spelling}: cannot bind {p}")
            return
        t = m.type.get_canonical()
        info["fields"].append({
            "name": m.spelling, "type": t.spelling, "static": m.kind == K.VAR_DECL,
            "const": t.is_const_qualified() or m.type.is_const_qualified(), "public": public,
            "serialized": "zin:serialized" in annotations(m),
        })

    def signature(self, m, info, what):
        params = []
        for a in m.get_arguments():
            ac = a.type.get_canonical()
            base = ac.get_pointee().get_canonical() if ac.kind == T.LVALUEREFERENCE else ac
            record = (base.kind == T.RECORD and template_name(base) not in WRAPPERS
                      and base.spelling.replace("const ", "") not in STRING_NAMES | VIEW_NAMES | DYNAMIC_NAMES
                      and not (template_name(base) or "").startswith("glm::"))
            params.append({"record": record, "type": a.type.get_canonical().spelling, "how": self.classify(a.type, "param"),
                           "value": a.type.get_canonical().get_pointee().spelling
                           if a.type.get_canonical().kind == T.LVALUEREFERENCE else a.type.get_canonical().spelling})
        for tok in m.get_tokens():
            if tok.spelling == "...":
                raise Problem("variadic parameters")
        return params

    def add_method(self, info, m):
        if m.access_specifier != ci.AccessSpecifier.PUBLIC or m.spelling.startswith("operator"):
            return
        if m.is_deleted_method() if hasattr(m, "is_deleted_method") else False:
            return
        if m.semantic_parent.kind == K.CLASS_TEMPLATE:
            return
        try:
            params = self.signature(m, info, "method")
            result = self.classify(m.result_type, "result")
        except Problem as p:
            self.problem(m, f"{info['name']}.{m.spelling}: cannot bind {p}")
            return
        info["methods"].setdefault(m.spelling, []).append({
            "params": params, "result": m.result_type.get_canonical().spelling, "how": result,
            "static": m.is_static_method(), "virtual": m.is_virtual_method() and not m.is_pure_virtual_method(),
            "const": m.is_const_method(),
        })

    def add_ctor(self, info, m):
        if m.access_specifier != ci.AccessSpecifier.PUBLIC or m.is_copy_constructor() or m.is_move_constructor():
            return
        if m.is_deleted_method() if hasattr(m, "is_deleted_method") else False:
            return  # a static class: nothing to construct
        if info["view"]:
            return  # views are made over script tables, never from scripts
        try:
            params = self.signature(m, info, "constructor")
        except Problem as p:
            self.problem(m, f"{info['name']} constructor: cannot bind {p}")
            return
        if any(p["how"] == "out" for p in params):
            return
        info["ctors"].append({"params": params})


# ---- emitting C++ ----------------------------------------------------------------------
def ident(text):
    return "".join(ch if ch.isalnum() else "_" for ch in text)


def vt(type_spelling):
    return f"engine::ValueTypeOf<std::remove_cvref_t<{type_spelling}>>()"


FAST_READ = {
    "int": "engine::lua::CheckInt32(L, {i})",
    "bool": "engine::lua::CheckBool(L, {i})",
    "float": "static_cast<float>(engine::lua::CheckNumber(L, {i}))",
    "double": "engine::lua::CheckNumber(L, {i})",
    "long": "engine::lua::CheckInteger(L, {i}, INT64_MIN, INT64_MAX)",
    "long long": "engine::lua::CheckInteger(L, {i}, INT64_MIN, INT64_MAX)",
}
FAST_PUSH = {
    "int": "engine::lua::PushInteger(L, {v})",
    "long": "engine::lua::PushInteger(L, {v})",
    "long long": "engine::lua::PushInteger(L, {v})",
    "bool": "engine::lua::PushBool(L, {v})",
    "float": "engine::lua::PushNumber(L, {v})",
    "double": "engine::lua::PushNumber(L, {v})",
}


class Emitter:
    def __init__(self, module, types):
        self.module = module
        self.types = types
        self.lines = []
        self.local = {t["cpp"].lstrip(":"): t for t in types}

    def w(self, text=""):
        self.lines.append(text)

    def ti(self, t):
        return "TI_" + ident(t["full"])

    def self_expr(self, t, member, allow_dead=False):
        if t["object"]:
            check = "CheckSelfAnyState" if allow_dead else "CheckSelf"
            return (f"static_cast<{t['cpp']}*>(engine::lua::{check}(L, {self.ti(t)}, \"{member}\"))")
        return f"static_cast<{t['cpp']}*>(engine::lua::CheckValueSelf(L, {self.ti(t)}, \"{member}\"))"

    def emit_args(self, t, name, params, first, pad):
        """Reads the parameters from the Lua stack; returns the call arguments and the out parameters."""
        args = []
        outs = []
        index = first
        for n, p in enumerate(params):
            local = f"a{n}"
            how = p["how"]
            what = f"{t['name']}.{name} argument {n + 1}"
            bare = p["value"].replace("const ", "", 1) if how in ("constref", "out") else p["type"]
            if how == "out":
                self.w(f"{pad}std::remove_cvref_t<{bare}> {local}{{}};")
                args.append(local)
                outs.append((local, bare))
                continue
            if how == "boxref":
                self.w(f"{pad}auto* {local} = static_cast<std::remove_cvref_t<{p['value']}>*>(engine::lua::CheckValueAt(L, {index}, {vt(p['value'])}, \"{what}\"));")
                args.append(f"*{local}")
            elif how == "objref":
                obj = p["value"].replace("const ", "", 1)
                self.w(f"{pad}std::remove_cvref_t<{obj}>* {local}{{}};")
                self.w(f"{pad}engine::lua::Read(L, {index}, &{local}, {vt(obj + '*')}, \"{what}\");")
                self.w(f"{pad}if (!{local}) engine::lua::RaiseError(L, \"{what}: an object expected, got nil\");")
                args.append(f"*{local}")
            elif how in ("cstring", "view"):
                self.w(f"{pad}std::string {local};")
                self.w(f"{pad}engine::lua::Read(L, {index}, &{local}, {vt('std::string')}, \"{what}\");")
                args.append(f"{local}.c_str()" if how == "cstring" else local)
            elif p.get("record") and how in ("value", "constref"):
                # a described value type: read in place, so it need not be default-constructible
                self.w(f"{pad}auto* {local} = static_cast<std::remove_cvref_t<{bare}>*>(engine::lua::CheckValueAt(L, {index}, {vt(bare)}, \"{what}\"));")
                args.append(f"engine::detail::PassBoxed(*{local})" if how == "value" else f"*{local}")
            elif bare in FAST_READ:
                self.w(f"{pad}const {bare} {local} = {FAST_READ[bare].format(i=index)};")
                args.append(local)
            else:
                self.w(f"{pad}std::remove_cvref_t<{bare}> {local}{{}};")
                self.w(f"{pad}engine::lua::Read(L, {index}, &{local}, {vt(bare)}, \"{what}\");")
                args.append(f"std::move({local})" if how == "value" else local)
            index += 1
        return args, outs

    def emit_call(self, t, name, o, first, qualify, indent):
        """One overload: read the arguments, call, push the result and the out parameters."""
        pad = " " * indent
        args, outs = self.emit_args(t, name, o["params"], first, pad)
        call_args = ", ".join(args)
        if o["static"]:
            callee = f"{t['cpp']}::{name}({call_args})"
        elif qualify:
            callee = f"self->{t['cpp']}::{name}({call_args})"
        else:
            callee = f"self->{name}({call_args})"
        results = 0
        if o["how"] == "void":
            self.w(f"{pad}{callee};")
        else:
            result = o["result"]
            if o["how"] == "objref":
                self.w(f"{pad}auto* r = &{callee};")
                result = "pointer"
            elif o["how"] == "ref":
                self.w(f"{pad}auto&& r = {callee};")
                result = "decltype(r)"
            else:
                self.w(f"{pad}auto r = {callee};")
            if result in FAST_PUSH:
                self.w(f"{pad}{FAST_PUSH[result].format(v='r')};")
            else:
                self.w(f"{pad}engine::lua::Push(L, &r, engine::ValueTypeOf<std::remove_cvref_t<decltype(r)>>());")
            results += 1
        for local, bare in outs:
            self.w(f"{pad}engine::lua::Push(L, &{local}, {vt(bare)});")
            results += 1
        self.w(f"{pad}return {results};")

    def emit_overloads(self, t, name, overloads, fname, qualify=False, ctor=False):
        member = f"{t['name']}.{name}"
        self.w(f"int {fname}(lua_State* L) {{")
        self.w("  try {")
        instance = not ctor and not overloads[0]["static"]
        first = 2 if instance else 1
        if instance:
            allow_dead = (t["cpp"], name) in LIVENESS_QUERIES
            self.w(f"    [[maybe_unused]] auto* self = {self.self_expr(t, name, allow_dead)};")
        if len(overloads) == 1:
            o = overloads[0]
            arity = sum(1 for p in o["params"] if p["how"] != "out")
            self.w(f"    if (engine::lua::GetTop(L) != {arity + first - 1}) engine::lua::RaiseNoOverload(L, \"{member}\", {first});")
            self.emit_body(t, name, o, first, qualify, ctor, 4)
        else:
            self.w("    const int top = engine::lua::GetTop(L);")
            self.w("    int best = -1, bestScore = 0;")
            for k, o in enumerate(overloads):
                ins = [p for p in o["params"] if p["how"] != "out"]
                cond = [f"top == {len(ins) + first - 1}"]
                self.w(f"    if ({' && '.join(cond)}) {{")
                self.w("      int score = 1;")
                for n, p in enumerate(ins):
                    bare = p["value"].replace("const ", "", 1) if p["how"] == "constref" else p["type"]
                    if p["how"] in ("cstring", "view"):
                        bare = "std::string"
                    if p["how"] == "objref":
                        bare = p["value"].replace("const ", "", 1) + "*"
                    if p["how"] == "boxref":
                        bare = p["value"]
                    self.w(f"      if (score) {{ const int s = engine::lua::FitScore(L, {first + n}, {vt(bare)}); score = s ? score + s : 0; }}")
                self.w(f"      if (score > bestScore) {{ best = {k}; bestScore = score; }}")
                self.w("    }")
            self.w("    switch (best) {")
            for k, o in enumerate(overloads):
                self.w(f"      case {k}: {{")
                self.emit_body(t, name, o, first, qualify, ctor, 8)
                self.w("      }")
            self.w("      default: break;")
            self.w("    }")
            self.w(f"    engine::lua::RaiseNoOverload(L, \"{member}\", {first});")
        self.w("  } catch (const std::exception& e) {")
        self.w(f"    engine::lua::RaiseException(L, \"{member}\", e);")
        self.w("  }")
        self.w("}")
        self.w()

    def emit_body(self, t, name, o, first, qualify, ctor, indent):
        if not ctor:
            self.emit_call(t, name, o, first, qualify, indent)
            return
        pad = " " * indent
        args, _ = self.emit_args(t, "new", o["params"], first, pad)
        if t["object"]:
            self.w(f"{pad}auto made = engine::MakeRef<{t['cpp']}>({', '.join(args)});")
            self.w(f"{pad}engine::lua::PushObject(L, made.Get(), &{self.ti(t)});")
        else:
            self.w(f"{pad}{t['cpp']} made{{{', '.join(args)}}};" if not args else f"{pad}{t['cpp']} made({', '.join(args)});")
            self.w(f"{pad}engine::lua::PushValueCopy(L, &made, {self.ti(t)});")
        self.w(f"{pad}return 1;")

    def obj(self, t, var, const):
        c = "const " if const else ""
        if t["object"]:
            return f"static_cast<{c}{t['cpp']}*>(static_cast<{c}engine::Object*>({var}))"
        return f"static_cast<{c}{t['cpp']}*>({var})"

    def properties(self, t):
        """GetX()/SetX(v) pairs (and a lone GetX) read and write like a field named X."""
        props = []
        names = {f["name"] for f in t["fields"]}
        for name, overloads in t["methods"].items():
            if not name.startswith("Get") or len(name) <= 3:
                continue
            getter = next((o for o in overloads if not o["params"] and o["how"] in ("value", "ref")), None)
            if getter is None or getter["static"]:
                continue
            prop = name[3:]
            if prop in names:
                continue
            setter = next((o for o in t["methods"].get("Set" + prop, [])
                           if len(o["params"]) == 1 and o["params"][0]["how"] in ("value", "constref")
                           and not o["static"]), None)
            props.append((prop, name, getter, setter))
        return props

    def emit_class(self, t):
        n = ident(t["full"])
        for name, overloads in t["methods"].items():
            statics = [o for o in overloads if o["static"]]
            members = [o for o in overloads if not o["static"]]
            for group, tag in ((members, "m"), (statics, "s")):
                if group:
                    self.emit_overloads(t, name, group, f"{tag}_{n}_{ident(name)}")
            virtuals = [o for o in members if o["virtual"]]
            if virtuals:
                self.emit_overloads(t, name, virtuals, f"b_{n}_{ident(name)}", qualify=True)
        if t["ctors"]:
            self.emit_overloads(t, "new", t["ctors"], f"c_{n}", ctor=True)
        for f in t["fields"]:
            fid = f"{n}_{ident(f['name'])}"
            if f["static"]:
                addr = f"&{t['cpp']}::{f['name']}"
                cget = addr
                mget = addr
            else:
                cget = f"&{self.obj(t, 'o', True)}->{f['name']}"
                mget = f"&{self.obj(t, 'o', False)}->{f['name']}"
            self.w(f"void g_{fid}(lua_State* L, [[maybe_unused]] const void* o) {{")
            self.w(f"  const auto* v = {cget};")
            self.w(f"  engine::lua::Push(L, v, engine::ValueTypeOf<std::remove_cvref_t<decltype(*v)>>());")
            self.w("}")
            if not f["const"]:
                self.w(f"void s_{fid}(lua_State* L, [[maybe_unused]] void* o, int i) {{")
                self.w(f"  auto* v = {mget};")
                self.w(f"  engine::lua::Read(L, i, v, engine::ValueTypeOf<std::remove_cvref_t<decltype(*v)>>(), \"{t['name']}.{f['name']}\");")
                self.w("}")
            self.w(f"void* a_{fid}([[maybe_unused]] void* o) {{ return const_cast<void*>(static_cast<const void*>({mget})); }}")
            if not f["static"] and not f["const"]:
                self.w(f"void k_{fid}(void* d, const void* s, const engine::Remap& r) {{")
                self.w(f"  engine::detail::CopyWithRemap({self.obj(t, 'd', False)}->{f['name']}, {self.obj(t, 's', True)}->{f['name']}, r);")
                self.w("}")
        for prop, getter, g, setter in self.properties(t):
            pid = f"{n}_p_{ident(prop)}"
            self.w(f"void g_{pid}(lua_State* L, const void* o) {{")
            self.w(f"  auto* self = {self.obj(t, 'o', True)};")
            if t["object"]:
                self.w(f"  self->ThrowIfDestroyed(\"{t['name']}.{prop}\");")
            self.w(f"  auto&& r = const_cast<{t['cpp']}*>(self)->{getter}();")
            self.w(f"  engine::lua::Push(L, &r, engine::ValueTypeOf<std::remove_cvref_t<decltype(r)>>());")
            self.w("}")
            if setter:
                p = setter["params"][0]
                bare = p["value"].replace("const ", "", 1) if p["how"] == "constref" else p["type"]
                self.w(f"void s_{pid}(lua_State* L, void* o, int i) {{")
                self.w(f"  auto* self = {self.obj(t, 'o', False)};")
                if t["object"]:
                    self.w(f"  self->ThrowIfDestroyed(\"{t['name']}.{prop}\");")
                self.w(f"  std::remove_cvref_t<{bare}> v{{}};")
                self.w(f"  engine::lua::Read(L, i, &v, {vt(bare)}, \"{t['name']}.{prop}\");")
                self.w(f"  self->Set{prop}(std::move(v));")
                self.w("}")
        self.w()

    def emit_tables(self, t):
        n = ident(t["full"])
        fields = []
        for f in t["fields"]:
            fid = f"{n}_{ident(f['name'])}"
            setter = "nullptr" if f["const"] else f"&s_{fid}"
            copy = "nullptr" if f["static"] or f["const"] else f"&k_{fid}"
            fields.append(
                f"    {{\"{f['name']}\", \"{f['type']}\", {copy}, &g_{fid}, {setter}, {str(f['const']).lower()}, "
                f"{str(f['static']).lower()}, {str(f['serialized']).lower()}, &a_{fid}, "
                f"&engine::ValueTypeOf<std::remove_cvref_t<decltype({'' if f['static'] else '((' + t['cpp'] + '*)nullptr)->'}{t['cpp'] + '::' if f['static'] else ''}{f['name']})>>(), {str(f['public']).lower()}}},")
        for prop, getter, g, setter in self.properties(t):
            pid = f"{n}_p_{ident(prop)}"
            s = f"&s_{pid}" if setter else "nullptr"
            fields.append(f"    {{\"{prop}\", \"{g['result']}\", nullptr, &g_{pid}, {s}, {str(setter is None).lower()}, false, false, nullptr, nullptr, true}},")
        methods = []
        for name, overloads in t["methods"].items():
            if any(not o["static"] for o in overloads):
                base = f"&b_{n}_{ident(name)}" if any(o["virtual"] for o in overloads if not o["static"]) else "nullptr"
                methods.append(f"    {{\"{name}\", false, &m_{n}_{ident(name)}, {base}}},")
            if any(o["static"] for o in overloads):
                methods.append(f"    {{\"{name}\", true, &s_{n}_{ident(name)}, nullptr}},")
        if fields:
            self.w(f"const engine::FieldInfo F_{n}[] = {{")
            for line in fields:
                self.w(line)
            self.w("};")
        if methods:
            self.w(f"const engine::MethodInfo M_{n}[] = {{")
            for line in methods:
                self.w(line)
            self.w("};")

    def emit_typeinfo(self, t):
        n = ident(t["full"])
        self.w(f"engine::TypeInfo {self.ti(t)} = [] {{")
        self.w("  engine::TypeInfo t;")
        self.w(f"  t.name = \"{t['name']}\";")
        self.w(f"  t.fullName = \"{t['full']}\";")
        self.w(f"  t.cppType = &typeid({t['cpp']});")
        if t["kind"] == "enum":
            self.w("  t.isEnum = true;")
            if t["values"]:
                self.w(f"  t.enumValues = E_{n};")
        else:
            self.w(f"  t.isObject = {str(t['object']).lower()};")
            base = t["base"]
            if base and base in self.local and self.local[base]["kind"] == "class":
                self.w(f"  t.base = &{self.ti(self.local[base])};")
            elif base:
                self.w(f"  t.baseName = \"{base.replace('::', '.')}\";")
            if t["fields"] or self.properties(t):
                self.w(f"  t.fields = F_{n};")
            if t["methods"]:
                self.w(f"  t.methods = M_{n};")
            if t["ctors"]:
                self.w(f"  t.construct = &c_{n};")
            if t["object"]:
                self.w(f"  t.create = engine::detail::CreateFn<{t['cpp']}>();")
                self.w(f"  t.fromObject = [](engine::Object* o) -> void* {{ return static_cast<{t['cpp']}*>(o); }};")
                if t["view"]:
                    self.w("  t.createView = [](lua_State* L, int i) -> engine::Object* {")
                    self.w(f"    return new {t['cpp']}(engine::lua::NewReference(L, i), engine::Ref<engine::LuaState>(&engine::lua::StateOf(L)));")
                    self.w("  };")
            else:
                self.w(f"  t.size = sizeof({t['cpp']});")
                self.w(f"  t.copyConstruct = engine::detail::CopyConstructFn<{t['cpp']}>();")
                self.w(f"  t.defaultConstruct = engine::detail::DefaultConstructFn<{t['cpp']}>();")
                self.w(f"  t.destruct = engine::detail::DestructFn<{t['cpp']}>();")
        self.w("  return t;")
        self.w("}();")
        self.w()

    def render(self, headers, root, own, shard):
        """One source file of the module: every header (the thunks need complete types), the
        declarations of every table (types refer to each other across files), and the
        definitions and registration of the types in `own`."""
        self.lines = []
        self.w("// Generated by tools/bindgen from the headers below; never edit or commit.")
        for h in headers:
            self.w(f"#include \"{os.path.relpath(h, root) if not h.startswith(root) else h[len(root) + 1:]}\"")
        self.w("#include \"engine/core/value_type.h\"")
        self.w("#include \"engine/script/lua_bridge.h\"")
        self.w("#include \"engine/script/lua_state.h\"")
        self.w("#include \"engine/script/lua_value.h\"")
        self.w("#include \"engine/script/routine_values.h\"")
        self.w()
        self.w("#pragma clang diagnostic ignored \"-Wunused-function\"")
        self.w("#pragma clang diagnostic ignored \"-Wunused-parameter\"")
        self.w("#pragma clang diagnostic ignored \"-Wnull-dereference\"")
        self.w()
        space = f"zin_tables_{ident(self.module)}"
        self.w(f"namespace {space} {{")
        self.w()
        for t in self.types:
            self.w(f"extern engine::TypeInfo {self.ti(t)};")
        self.w()
        for t in own:
            if t["kind"] == "enum":
                if t["values"]:
                    vals = ", ".join(f"{{\"{a}\", {b}}}" for a, b in t["values"])
                    self.w(f"const engine::EnumValue E_{ident(t['full'])}[] = {{{vals}}};")
            else:
                self.emit_class(t)
                self.emit_tables(t)
        self.w()
        for t in own:
            self.emit_typeinfo(t)
        self.w(f"}}  // namespace {space}")
        self.w()
        # Each file registers its own tables from its own static initialiser, after they are
        # built: across files the order of initialisation is not defined.
        entry = f"zin_bindings_{ident(self.module)}_{shard}"
        self.w(f"extern \"C\" void {entry}() {{")
        self.w("  static bool done = false;")
        self.w("  if (done) return;")
        self.w("  done = true;")
        for t in own:
            self.w(f"  engine::TypeInfo::Register({space}::{self.ti(t)});")
        self.w("}")
        self.w()
        self.w(f"[[maybe_unused]] static const bool zinRegistered_{ident(self.module)}_{shard} = ({entry}(), true);")
        return "\n".join(self.lines) + "\n"


def split_into_shards(types, count):
    """Spreads the types over `count` files of about equal work, the same way on every run."""
    shards = [[] for _ in range(count)]
    load = [0] * count
    weight = lambda t: 1 + len(t.get("fields", ())) + sum(len(o) for o in t.get("methods", {}).values())
    for t in sorted(types, key=lambda t: (-weight(t), t["full"])):
        k = min(range(count), key=lambda i: (load[i], i))
        shards[k].append(t)
        load[k] += weight(t)
    order = {t["full"]: i for i, t in enumerate(types)}
    return [sorted(s, key=lambda t: order[t["full"]]) for s in shards]


def describe(types):
    out = []
    for t in types:
        if t["kind"] == "enum":
            out.append({"name": t["name"], "fullName": t["full"], "kind": "enum",
                        "values": {a: b for a, b in t["values"]}})
        else:
            out.append({"name": t["name"], "fullName": t["full"], "kind": "object" if t["object"] else "value",
                        "base": t["base"].replace("::", ".") if t["base"] else None,
                        "fields": [{"name": f["name"], "type": f["type"], "serialized": f["serialized"]}
                                   for f in t["fields"] if not f["static"]]})
    return json.dumps({"types": out}, indent=1) + "\n"


def write_if_changed(path, text):
    try:
        with open(path) as f:
            if f.read() == text:
                return
    except OSError:
        pass
    os.makedirs(os.path.dirname(path), exist_ok=True)
    tmp = path + ".tmp"
    with open(tmp, "w") as f:
        f.write(text)
    os.replace(tmp, path)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--module", required=True)
    ap.add_argument("--root", required=True, action="append", help="a folder whose headers are described")
    ap.add_argument("--include-root", required=True, help="the folder that #include paths start from")
    ap.add_argument("--out-cpp", required=True, action="append",
                    help="a source file to write; the types are spread over all of them")
    ap.add_argument("--out-json", required=True)
    ap.add_argument("--lenient", action="store_true")
    ap.add_argument("-I", dest="includes", action="append", default=[])
    ap.add_argument("headers", nargs="*")
    a = ap.parse_args()

    headers = sorted(os.path.realpath(h) for h in a.headers)
    include_root = os.path.realpath(a.include_root)
    unit = "\n".join(f"#include \"{h}\"" for h in headers) + "\n"
    args = ["-x", "c++", "-std=c++20", "-DZIN_BINDGEN"] + [f"-I{i}" for i in a.includes]
    index = ci.Index.create()
    tu = index.parse("zin_bindings_unit.cpp", args=args, unsaved_files=[("zin_bindings_unit.cpp", unit)],
                     options=ci.TranslationUnit.PARSE_SKIP_FUNCTION_BODIES)
    fatal = [d for d in tu.diagnostics if d.severity >= ci.Diagnostic.Error]
    for d in fatal:
        print(f"bindgen: {d.location.file}:{d.location.line}: {d.spelling}", file=sys.stderr)
    if fatal:
        return 1

    gen = Generator(a.module, a.root, strict=not a.lenient)
    gen.walk(tu.cursor, [])
    for m in gen.messages:
        print(m, file=sys.stderr)
    if gen.errors:
        return 1
    emitter = Emitter(a.module, gen.types)
    for shard, (path, own) in enumerate(zip(a.out_cpp, split_into_shards(gen.types, len(a.out_cpp)))):
        write_if_changed(path, emitter.render(headers, include_root, own, shard))
    write_if_changed(a.out_json, describe(gen.types))
    return 0


if __name__ == "__main__":
    sys.exit(main())
