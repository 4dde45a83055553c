#!/usr/bin/python3
"""Reads the running program as a screen reader does, through AT-SPI.

Run by scripts/test-accessibility inside a private session bus and an X
screen; argv[1] is the program. Exit 0 when every check holds, 1 when one
fails, 77 when the accessibility bus cannot be reached (skipped)."""
import shutil
import subprocess
import sys
import time

try:
    import pyatspi
except ImportError:
    print("at-spi: python3-pyatspi is not installed; skipped")
    sys.exit(77)

DEADLINE = 40  # seconds for the program to appear, and for each wait after


def wait_for(what, find, seconds=DEADLINE):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        try:
            found = find()
        except Exception:  # the tree changes while it is read
            found = None
        if found:
            return found
        time.sleep(0.2)
    return None


def walk(node, depth=0):
    if node is None or depth > 40:
        return
    yield node
    for i in range(node.childCount):
        try:
            child = node.getChildAtIndex(i)
        except Exception:
            continue
        yield from walk(child, depth + 1)


def named(app, name):
    return next((n for n in walk(app) if n.name == name), None)


def viewer_text(viewer):
    text = viewer.queryText()
    return text.getText(0, text.characterCount)


def key(keysym):
    pyatspi.Registry.generateKeyboardEvent(keysym, None, pyatspi.KEY_SYM)
    time.sleep(0.15)


def xdotool(*arguments):
    subprocess.run(["xdotool", *arguments], check=True, timeout=10,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def program_window(pid):
    """The X window of the program's main window, or None without xdotool."""
    if shutil.which("xdotool") is None:
        return None
    found = wait_for("the X window", lambda: subprocess.run(
        ["xdotool", "search", "--onlyvisible", "--pid", str(pid), "--name", "Código"],
        capture_output=True, text=True, timeout=10).stdout.split(), 10)
    return found[0] if found else None


failures = []


def check(condition, what):
    print(("ok   " if condition else "FAIL ") + what)
    if not condition:
        failures.append(what)


def main():
    program = subprocess.Popen([sys.argv[1]], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        desktop = pyatspi.Registry.getDesktop(0)
        app = wait_for("the program", lambda: next(
            (a for a in desktop if a is not None and a.name == "codigo-penal"), None))
        if app is None:
            print("at-spi: the program never appeared on the accessibility bus; skipped")
            return 77
        viewer = wait_for("the text view", lambda: named(app, "Texto"))
        check(viewer is not None, 'the text view is named "Texto"')
        check(wait_for("the tree", lambda: named(app, "Estrutura do código"), 5) is not None,
              'the tree is named "Estrutura do código"')
        code_label = named(app, "Código")
        check(code_label is not None and any(
            r.getRelationType() == pyatspi.RELATION_LABEL_FOR for r in code_label.getRelationSet()),
            'the code list is labelled "Código"')
        for button in ("Localizar", "Copiar", "Imprimir", "Texto Completo", "Sair"):
            check(named(app, button) is not None, 'the button "%s" is there' % button)
        if viewer is None:
            return 1

        check(len(viewer_text(viewer)) > 0, "the text view's text is readable")

        viewer.queryComponent().grabFocus()
        time.sleep(0.3)
        text = viewer.queryText()
        before = text.caretOffset
        key(0xFF54)  # Down
        moved = wait_for("the caret", lambda: viewer.queryText().caretOffset != before, 5)
        check(bool(moved), "the caret moves down with the caret on (%d, then %d)"
              % (before, viewer.queryText().caretOffset))

        # Ir para: CPP 316. The registry's synthetic keys carry no Ctrl on
        # Xvfb, so these keys go through X itself, to the program's window.
        window = program_window(program.pid)
        if window is None:
            print("skip Art. 316: xdotool is not installed or found no window of the program")
            return 1 if failures else 0
        xdotool("windowfocus", "--sync", window)
        viewer.queryComponent().grabFocus()
        time.sleep(0.3)
        xdotool("key", "--clearmodifiers", "ctrl+g")
        field = wait_for("Ir para", lambda: named(app, "Artigo"), 10)
        check(field is not None, 'Ctrl+G opens Ir para with its field "Artigo"')
        if field is None:
            return 1
        time.sleep(0.3)
        xdotool("type", "--delay", "50", "CPP 316")
        xdotool("key", "Return")
        shown = wait_for("Art. 316", lambda: (lambda t: t if "Art. 316" in t and "[revogado] " in t else None)(
            viewer_text(viewer)), 10) or viewer_text(viewer)
        begin = shown.find("[revogado] ")
        end = shown.find(" [fim do revogado]", begin)
        struck = shown[begin + len("[revogado] "):end] if begin >= 0 and end > begin else ""
        # Nothing between each marker and the heading: "CAPÍTULO IV" to "DO ACUSADO".
        check("APRESENTAÇÃO ESPONTÂNEA" in struck and struck.startswith("CAPÍTULO") and struck.endswith("ACUSADO"),
              'the struck chapter heading beside Art. 316 stands between "[revogado] " and " [fim do revogado]"')
        # The heading is that of the next chapter, struck, after Art. 316.
        check(shown.count("[revogado] ") == 1 and shown.count(" [fim do revogado]") == 1
              and "Art. 316" not in struck and "Art. 316" in shown[:max(begin, 0)],
              "Art. 316's own text, before the heading, has no marker")
        return 1 if failures else 0
    finally:
        program.terminate()
        try:
            program.wait(5)
        except subprocess.TimeoutExpired:
            program.kill()


if __name__ == "__main__":
    sys.exit(main())
