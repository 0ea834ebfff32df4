// Moving and resizing the stimulus with a mouse, pen or finger on the stimulus picture, as on
// the desktop: over the inner disc a drag moves the stimulus, over the 10-pixel rim at its edge
// it resizes it; a white disc previews the change while the button is held, and the release
// applies it. A mode is armed by hovering (or, without hover, by pressing) and kept for the
// whole drag, so a drag that crosses from one zone into the other does what it began with.

export const FieldCentre = 250;
const RimWidth = 10;

export function pointerZone(distance, stimulusRadius) {
  if (distance <= stimulusRadius - RimWidth) return "inner";
  if (distance <= stimulusRadius) return "rim";
  return "outside";
}

// The resize arrow across the rim at this offset from the centre.
export function rimCursor(dx, dy) {
  const theta = dx === 0 ? Math.PI : Math.PI / 2 + Math.atan(dy / dx);
  if (theta < Math.PI / 6) return "ns-resize";
  if (theta < Math.PI / 3) return "nesw-resize";
  if (theta < (2 * Math.PI) / 3) return "ew-resize";
  if (theta < (5 * Math.PI) / 6) return "nwse-resize";
  return "ns-resize";
}

export class StimulusPointer {
  constructor() {
    this.disarm();
    this.distance = 0;
  }

  disarm() {
    this.moveMode = false;
    this.resizeMode = false;
    this.moving = false;
    this.resizing = false;
  }

  // stimulus: {radius, xOffset, yOffset}. Returns {cursor, preview}: preview is a disc
  // {x, y, r} in picture pixels, or null.
  move(x, y, stimulus, buttonHeld) {
    const cx = FieldCentre + Math.floor(stimulus.xOffset);
    const cy = FieldCentre - Math.floor(stimulus.yOffset);
    const dx = cx - x;
    const dy = cy - y;
    this.distance = Math.sqrt(dx * dx + dy * dy);
    let cursor = "default";
    switch (pointerZone(this.distance, stimulus.radius)) {
      case "inner":
        cursor = "move";
        if (!this.resizing) {
          this.moveMode = true;
          this.resizeMode = false;
        }
        break;
      case "rim":
        if (!this.moving) {
          this.moveMode = false;
          this.resizeMode = true;
        }
        cursor = rimCursor(dx, dy);
        break;
      default:
        break;
    }
    let preview = null;
    if (buttonHeld && this.moveMode) {
      preview = { x, y, r: Math.floor(stimulus.radius) };
      this.moving = true;
    } else if (buttonHeld && this.resizeMode) {
      preview = { x: cx, y: cy, r: this.distance };
      this.resizing = true;
    }
    return { cursor, preview };
  }

  // What the release applies: {xOffset, yOffset}, {radius} or null; disarms in every case.
  release(x, y) {
    let result = null;
    if (this.moveMode) result = { xOffset: x - FieldCentre, yOffset: FieldCentre - y };
    else if (this.resizeMode) result = { radius: Math.floor(this.distance) };
    this.disarm();
    return result;
  }
}

// The picture pixel under a pointer event, whatever size the canvas is shown at.
export function picturePixel(canvas, event) {
  const box = canvas.getBoundingClientRect();
  const x = (event.clientX - box.left - canvas.clientLeft) * (canvas.width / canvas.clientWidth);
  const y = (event.clientY - box.top - canvas.clientTop) * (canvas.height / canvas.clientHeight);
  return [Math.floor(x), Math.floor(y)];
}
