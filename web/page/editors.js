// The parameter editors: a number field and a slider for each parameter with an editor, built
// from the model's own parameter table. Enter applies the typed value as the desktop's Return
// does; a change committed by leaving the field is checked against the slider's range first;
// releasing the slider applies its position.

const IntegerOrDecimal = /^[0-9.-]$/;

export function rangeMessage(info) {
  return `Please enter value from ${info.minimum} to ${info.maximum}`;
}

// Only what the desktop's edits admit reaches the field: digits, one full stop (none in whole
// number editors) and a leading minus sign where the range reaches below zero.
function admitsKey(field, info, key) {
  if (key.length !== 1 || !IntegerOrDecimal.test(key)) return true;
  const text = field.value;
  const selectionStart = field.selectionStart ?? text.length;
  if (key === ".") return !info.integer && !text.includes(".");
  if (key === "-") return info.minimum < 0 && selectionStart === 0 && !text.includes("-");
  return true;
}

export class ParameterEditor {
  // onApply(key, text) runs the model's Return and returns "" or a message; onSlide(key, value)
  // runs its slider release; onPreview(key, value) shows a dragged value before its release.
  constructor(container, info, { onApply, onSlide, onPreview, onMessage }) {
    this.key = info.key;
    this.info = info;
    this.onApply = onApply;
    this.onSlide = onSlide;
    this.onPreview = onPreview;
    this.onMessage = onMessage;

    this.element = document.createElement("div");
    this.element.className = "editor";
    const label = document.createElement("label");
    label.htmlFor = info.key;
    label.textContent = info.caption;
    this.field = document.createElement("input");
    this.field.type = "text";
    this.field.id = info.key;
    this.field.inputMode = info.integer ? "numeric" : "decimal";
    this.field.autocomplete = "off";
    this.field.maxLength = 62;
    this.slider = document.createElement("input");
    this.slider.type = "range";
    this.slider.id = `${info.key}-slider`;
    this.slider.setAttribute("aria-label", `${info.caption} slider`);
    this.element.append(label, this.field, this.slider);
    container.append(this.element);

    this.field.addEventListener("focus", () => { this.entryText = this.field.value; });
    this.field.addEventListener("keydown", (event) => this.keyDown(event));
    this.field.addEventListener("change", () => this.committed());
    this.slider.addEventListener("input", () => {
      this.field.value = this.slider.value;
      this.onPreview(this.key, Number(this.slider.value));
    });
    this.slider.addEventListener("change", () => this.onSlide(this.key, Number(this.slider.value)));
    this.update(info);
  }

  // The field and slider show what the model holds now.
  update(info) {
    this.info = info;
    this.slider.min = String(info.minimum);
    this.slider.max = String(info.maximum);
    this.slider.step = String(info.step);
    this.slider.value = String(info.value);
    this.field.value = info.text;
    this.appliedText = info.text;
    const enabled = !info.displayOnly && !this.concealed;
    this.field.disabled = !enabled;
    this.slider.disabled = !enabled;
    if (this.concealed) this.field.value = "?";
  }

  // A concealed editor shows "?" and takes no input while the mystery neuron is hidden.
  conceal(concealed) {
    this.concealed = concealed;
    this.update(this.info);
  }

  keyDown(event) {
    if (event.key === "Enter") {
      event.preventDefault();
      this.apply();
    } else if (event.key === "Escape") {
      this.field.value = this.appliedText;
    } else if (!event.ctrlKey && !event.metaKey && !admitsKey(this.field, this.info, event.key)) {
      event.preventDefault();
    }
  }

  apply() {
    const typed = this.field.value;
    this.appliedText = typed;
    const message = this.onApply(this.key, typed);
    if (message) {
      // A text that is no number changes nothing, and the field keeps it, as the desktop's edit.
      if (this.field.value !== typed && Number.isNaN(Number(typed.trim() || "x"))) {
        this.field.value = typed;
        this.appliedText = typed;
      }
      this.onMessage(message);
    }
  }

  // Leaving the field with a changed text: an empty text or one outside the slider's range
  // gives the desktop's range message and the value in force back.
  committed() {
    if (this.field.value === this.appliedText) return;
    const text = this.field.value.trim();
    const value = Number(text === "." ? "0" : text);
    const outside = text === "" || value < this.info.minimum || value > this.info.maximum;
    if (outside) {
      this.field.value = this.entryText ?? this.appliedText;
      this.onMessage(rangeMessage(this.info), () => {
        this.field.focus();
        this.field.select();
      });
      return;
    }
    this.apply();
  }
}
