import ui

Particle {
    objectName: "Ticket"
    source: "Item/ticket"
}
